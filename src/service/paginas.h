#pragma once

#include "service/almacen.h"
#include "service/cache_posiciones.h"
#include "service/resumen_curso.h"
#include "service/seudonimos.h"

#include <optional>

// The service's pages: plain HTML without scripts, in Spanish or English.
// Everything that came from an upload is escaped where it is written.

QString pagina_inicio(numwords::Idioma idioma);
// The pupil's own page: neither the address nor the pseudonym is written
// into it (whoever has an address must not find the pupil's row in the
// table by it); `sello` (Seudonimos::sellar) links to it in the other
// language. `total`: how many sessions the pupil has, of which `sesiones`
// are the latest.
QString pagina_resultados(const QByteArray &sello, const QList<Sesion> &sesiones, qint64 total,
                          numwords::Idioma idioma);
inline constexpr int posiciones_por_pagina = 50;
// Page `pagina` (from 1) of the table served at `ruta`, of one school when
// `colegio` is given; nullopt past the last page.
std::optional<QString> pagina_posiciones(const TablaPosiciones &tabla, int pagina, const QString &colegio,
                                         const QString &ruta, numwords::Idioma idioma);
QString pagina_entrada(numwords::Idioma idioma, bool fallida);
inline constexpr int cursos_mostrados = 500;
// The teacher's courses (the first of `total_grupos`), and the summary of
// `elegido` when one is chosen.
QString pagina_docente(const Docente &docente, const QList<Grupo> &grupos, qint64 total_grupos, const Grupo *elegido,
                       const ResumenCurso &resumen, const Seudonimos &seudonimos, numwords::Idioma idioma);
QString pagina_error(int estado, numwords::Idioma idioma);
