/*
 * Puts what the session signals into the main window's controls. The constructor makes the
 * connections, and from then on control comes from the session: a new number resets the sign and
 * the answer edit, and a judgement then writes its sign over the "?". Some signals carry what is
 * shown, while the statistics are read back from the session when their signal arrives. The view
 * keeps references and no copies, so the session and the Ui object must outlive it.
 */
#include "shell/vista_sesion.h"

#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "shell/cuenta_atras.h"
#include "ui_fnal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace {

// Qt draws a bar whose range is empty as a busy indicator; with no answers
// yet the bar is simply empty.
void mostrar_barra(QProgressBar *barra, int maximo, int posicion)
{
    // The maximum goes first because QProgressBar ignores a value outside its range: going from 3
    // of 3 to 4 of 4, setValue(4) would be dropped while the maximum was still 3.
    barra->setMaximum(maximo > 0 ? maximo : 1);
    barra->setValue(posicion);
}

} // namespace

VistaSesion::VistaSesion(Sesion &sesion, Ui::TFnal &ui, QWidget *ventana)
    : QObject(ventana)
    , m_sesion(sesion)
    , m_ui(ui)
    , m_ventana(ventana)
{
    connect(&m_sesion, &Sesion::numero_nuevo, this, &VistaSesion::mostrar_numero);
    connect(&m_sesion, &Sesion::respuesta_juzgada, this, &VistaSesion::mostrar_juicio);
    connect(&m_sesion, &Sesion::estadisticas_cambiadas, this, &VistaSesion::mostrar_estadisticas);
    connect(&m_sesion, &Sesion::entrada_anadida, this, &VistaSesion::mostrar_entrada);
    connect(&m_sesion, &Sesion::lista_vaciada, m_ui.clbacertados, &QListWidget::clear);
    connect(&m_sesion, &Sesion::panel_cambiado, this, &VistaSesion::mostrar_panel);
    connect(&m_sesion, &Sesion::tiempo_cambiado, m_ui.ttr, &QLabel::setText);

    CuentaAtras *cuenta = m_ui.pbTiempoRestante;
    // The lambda reads the time from the session at each call, through this view, so it must not
    // be called once the view is gone.
    cuenta->fijar_fuente([this] { return m_sesion.tiempo_restante(); });
    cuenta->hide();
    connect(&m_sesion, &Sesion::empezada, cuenta, &CuentaAtras::ocultar);
    connect(&m_sesion, &Sesion::terminada, cuenta, &CuentaAtras::ocultar);
}

void VistaSesion::mostrar_numero(int indice, const QString &palabras)
{
    // button() gives null for an id the group does not have, and the selection then stays.
    // setChecked does not emit clicked, as a press by the user would.
    if (QAbstractButton *boton = m_ui.grupoCifras->button(indice))
        boton->setChecked(true);
    m_ui.lresultado->setText(QStringLiteral("?"));
    m_ui.lf1->setText(palabras);
    m_ui.eProd->clear();
    m_ui.pbTiempoRestante->seguir();
}

void VistaSesion::mostrar_juicio(const RespuestaJuzgada &respuesta)
{
    // A result that is neither of these two leaves the label as it was, which right after
    // mostrar_numero is "?".
    if (respuesta.resultado == ResultadoRespuesta::acierto)
        m_ui.lresultado->setText(QStringLiteral(":-)"));
    else if (respuesta.resultado == ResultadoRespuesta::error)
        m_ui.lresultado->setText(QStringLiteral(":-("));
    if (!respuesta.ensenanza.isEmpty())
        mostrar_mensaje(m_ventana, respuesta.ensenanza);
}

void VistaSesion::mostrar_entrada(const EntradaLista &entrada)
{
    // addItem hands the item to the list widget, which deletes it in clear(), so nothing here
    // frees it.
    auto *item = new QListWidgetItem(entrada.texto);
    // The flag is added to the default ones, so the item stays enabled and selectable. The check
    // box appears because a check state is set, even when it is Unchecked.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(entrada.marcada ? Qt::Checked : Qt::Unchecked);
    m_ui.clbacertados->addItem(item);
}

void VistaSesion::mostrar_estadisticas()
{
    const Sesion &s = m_sesion;
    // Both bars share the number of answers played as their maximum: with 10 played, 7 right and 3
    // wrong, they fill to 70% and 30%.
    mostrar_barra(m_ui.pba, s.jugados(), s.aciertos());
    mostrar_barra(m_ui.pbe, s.jugados(), s.errados());
    m_ui.lracertados->setText(QString::number(s.aciertos()));
    m_ui.lrerrados->setText(QString::number(s.errados()));
    m_ui.lrjugados->setText(QString::number(s.jugados()));
    m_ui.lpuntuacion->setText(s.texto_puntuacion());
    m_ui.lPE->setText(QString::number(s.errados()));
    m_ui.lPC->setText(QString::number(s.aciertos()));
    m_ui.lP->setText(s.texto_precision());
}

void VistaSesion::mostrar_panel(const TextosJuego &textos)
{
    m_ui.vm->setText(textos.vm);
    m_ui.lc->setText(textos.lc);
    m_ui.lg->setText(textos.lg);
    m_ui.lpa->setText(textos.lpa);
    m_ui.le->setText(textos.le);
    m_ui.lpe1->setText(textos.lpe);
    m_ui.lt->setText(textos.lt);
    m_ui.lstatus->setText(textos.lstatus);
    m_ui.lr->setText(textos.lr);
}
