#pragma once

#include "numwords/numero_a_letras.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// One session's results as the window uploads them, checked.
struct Subida {
    QString usuario;
    numwords::Idioma idioma = numwords::Idioma::ES;
    qint64 letras = 0;      // LT: letters in the text (the window sends 0)
    qint64 teclas = 0;      // TP: keys pressed (the window sends 0)
    qint64 puntuacion = 0;  // hundredths of the score, truncated by the window
    qint64 tiempo = 0;      // hundredths of a minute (average time per number)
    qint64 correctas = 0;
    qint64 erradas = 0;
    QString colegio;        // as the pupil typed it: "&ntilde;" back to "ñ"
    QString curso;
    QString comentario;
};

// Longest texts kept; anything longer is refused, not cut.
inline constexpr qsizetype largo_maximo_usuario = 254;
inline constexpr qsizetype largo_maximo_colegio = 120;
inline constexpr qsizetype largo_maximo_curso = 60;
inline constexpr qsizetype largo_maximo_comentario = 2000;

// The upload in the query of /prac/insertar_prueba.php. Every key must come
// exactly once (order is not checked) and nothing else; numbers must be
// numbers of sane size; texts must be UTF-8 without control characters and
// within their length. nullopt, with the reason in `motivo`, otherwise.
std::optional<Subida> leer_subida(QByteArrayView consulta, QString *motivo = nullptr);
