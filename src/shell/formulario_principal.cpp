#include "shell/formulario_principal.h"

#include "core/ajustes.h"
#include "report/enlaces.h"
#include "shell/accesibilidad.h"
#include "shell/eventos_accesibles.h"
#include "ui_fnal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>

void completar_formulario(Ui::TFnal &ui, QWidget *ventana)
{
    const QList<QAbstractButton *> elementos = ui.grupoCifras->buttons();
    for (QAbstractButton *boton : elementos)
        ui.grupoCifras->setId(boton, boton->objectName().mid(qstrlen("rbCifras")).toInt());
    recorrer_como_grupo_de_radio(ui.grupoCifras);
    enlazar_casilla_alto_contraste(ui.cbAltoContraste);
    // The counters say the figures; their bars would be read as bare
    // percentages at every answer.
    callar_cambios_de_valor(ui.pba);
    callar_cambios_de_valor(ui.pbe);
    // Tab leaves the comment, which is uploaded as typed: no tab in it.
    ui.edComentario->setTabChangesFocus(true);

    // Labels show typed and loaded texts as they stand, never as markup; only
    // the link label renders its simple HTML.
    for (QLabel *etiqueta : ventana->findChildren<QLabel *>()) {
        if (etiqueta != ui.JvHTLabel1)
            etiqueta->setTextFormat(Qt::PlainText);
    }

    ui.JvHTLabel1->setText(rotulo_resultados(Ajustes::cargar().servidor_resultados));
    // Without the publisher's addresses the links would open "http:///".
    ui.Image2->fijar_destino([] { return !Ajustes::cargar().sitio_web.isEmpty(); });
    ui.JvHTLabel1->fijar_destino([] {
        const Ajustes a = Ajustes::cargar();
        return !a.sitio_web.isEmpty() && !a.servidor_resultados.isEmpty();
    });
}
