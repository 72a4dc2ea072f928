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
    qint64 tiempo = 0;      // hundredths of a minute (the play time of the session)
    qint64 correctas = 0;
    qint64 erradas = 0;
    QString colegio;        // as the pupil typed it: "&ntilde;" back to "ñ"
    QString curso;
    QString comentario;
};

// The longest pupil kept: an e-mail address has at most 254 characters, and
// a longer one is refused. The free texts are cut to their length instead,
// so that a pupil who pastes a page into the comment still has the session
// stored; the course box of the window holds 120 characters.
inline constexpr qsizetype largo_maximo_usuario = 254;
inline constexpr qsizetype largo_maximo_colegio = 120;
inline constexpr qsizetype largo_maximo_curso = 120;
inline constexpr qsizetype largo_maximo_comentario = 2000;

// What a session can hold: the window counts right and wrong answers (and
// their sum) in 32-bit counters; the score is 0 to 10,000 (sent in
// hundredths); the play time is at most a year of minutes.
inline constexpr qint64 maximo_contador = 2147483647;
inline constexpr qint64 maximo_puntuacion = 1000000;
inline constexpr qint64 maximo_tiempo = 366LL * 24 * 60 * 100;

// The upload in the query of /prac/insertar_prueba.php. Refused (nullopt,
// with the reason in `motivo`) only for what makes it unusable: a query that
// is not percent-encoded UTF-8, a missing or repeated key, an empty or
// overlong pupil, an unknown area, or a number that is not one or lies out
// of its range. Keys the window does not send are ignored. In the texts,
// each control character (a tab pasted into the comment) becomes a space;
// the pupil's address is normalised as `normalizar_usuario` does.
std::optional<Subida> leer_subida(QByteArrayView consulta, QString *motivo = nullptr);

// The pupil's address as it is stored and looked up: control characters as
// spaces, invisible format characters (a zero-width joiner, a soft hyphen,
// direction marks) removed, Unicode NFC, without spaces around it. So
// "ana.pe<ZWJ>rez" and a decomposed "é" name the same pupil as what they
// look like.
QString normalizar_usuario(const QString &usuario);
