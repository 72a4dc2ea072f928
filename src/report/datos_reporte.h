#pragma once

#include "numwords/numero_a_letras.h"

#include <QString>
#include <QStringList>

// A snapshot of what the reports send, taken when they run: the pupil's
// fields as typed, the caption of the chosen order of magnitude, and the
// session's figures in the texts the window shows for them.
struct DatosReporte {
    numwords::Idioma idioma = numwords::Idioma::ES; // names the upload's area
    QString colegio;        // edColegio
    QString curso;          // edCurso
    QString usuario;        // edUsuario: the pupil's address
    QString docente;        // Eddocente: the teacher's address
    QString representante;  // EdRepresentante: the representative's address
    QString twitter;        // edTwitter: the pupil's short-message handle
    QString codigo;         // lrep: the user code
    QString orden_magnitud; // text of the selected item of RgCifras
    QString correctas;      // right answers (lPC)
    QString erradas;        // wrong answers (lPE)
    QString precision;      // precision (lP)
    QStringList lista;      // the list entries (clbacertados)
    QString comentario;     // edComentario
    QString llt;            // letters in the text (hidden counter)
    QString ltp;            // keys pressed (hidden counter)
    QString puntuacion;     // the score (lpuntuacion)
    QString tiempo;         // the play time (ttr)
};
