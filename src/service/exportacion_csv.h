#pragma once

#include "service/almacen.h"

#include <QByteArray>

// The teacher's export of a course's sessions: RFC 4180 (CRLF line ends,
// fields with a comma, quote or line break quoted, quotes doubled), UTF-8
// with a byte-order mark so that spreadsheets read the accents. The texts
// pupils typed that start with = + - @ or a tab get a leading apostrophe, so
// that a spreadsheet shows them instead of running them as formulas.
//
// It is written piece by piece as the connection takes it, reading the
// course from the store a thousand sessions at a time, so a course of a
// million sessions costs no more memory than one of ten.
class ExportacionCsv
{
public:
    ExportacionCsv(Almacen &almacen, Grupo grupo, Periodo periodo, numwords::Idioma idioma);

    // Reads the first sessions, so that a store that fails is known before
    // the answer starts. Throws std::runtime_error.
    void empezar();
    // The next piece of the export: the header and the first sessions, then
    // a thousand sessions at a time; empty once it is all given. Throws
    // std::runtime_error when the store fails.
    QByteArray siguiente();

    static constexpr int sesiones_por_lectura = 1000;

private:
    void leer_sesiones();

    Almacen &m_almacen;
    const Grupo m_grupo;
    const Periodo m_periodo;
    const numwords::Idioma m_idioma;
    QByteArray m_pendiente;
    Sesion m_ultima;
    bool m_empezada = false;
    bool m_terminada = false;
};
