#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>
#include <QStringList>

// The values the reports read from the main window at the moment they run,
// taken as the window shows them (texts and captions, never numbers).
struct DatosReporte {
    numwords::Idioma idioma = numwords::Idioma::ES;
    QString colegio;        // edColegio
    QString curso;          // edCurso
    QString usuario;        // edUsuario: the pupil's address
    QString docente;        // Eddocente: the teacher's address
    QString representante;  // EdRepresentante: the representative's address
    QString twitter;        // edTwitter: the pupil's short-message handle
    QString codigo;         // lrep: the user code
    QString orden_magnitud; // text of the selected item of RgCifras
    QString correctas;      // lPC
    QString erradas;        // lPE
    QString precision;      // lP
    QStringList lista;      // the items of clbacertados
    QString comentario;     // edComentario
    QString llt;            // letters in the text (hidden counter)
    QString ltp;            // keys pressed (hidden counter)
    QString puntuacion;     // lpuntuacion
    QString tiempo;         // ttr
};
