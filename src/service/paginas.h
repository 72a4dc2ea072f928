#pragma once

#include "service/almacen.h"
#include "service/resumen_curso.h"

// The service's pages: plain HTML without scripts, in Spanish or English.
// Everything that came from an upload is escaped where it is written.

QString pagina_inicio(numwords::Idioma idioma);
// `total`: how many sessions the pupil has, of which `sesiones` are the latest.
QString pagina_resultados(const QString &usuario, const QList<Sesion> &sesiones, qint64 total,
                          numwords::Idioma idioma);
QString pagina_posiciones(const QList<Posicion> &posiciones, numwords::Idioma idioma);
QString pagina_entrada(numwords::Idioma idioma, bool fallida);
// The teacher's courses, and the summary of `elegido` when one is chosen.
QString pagina_docente(const Docente &docente, const QList<Grupo> &grupos, const Grupo *elegido,
                       const ResumenCurso &resumen, numwords::Idioma idioma);
QString pagina_error(int estado, numwords::Idioma idioma);
