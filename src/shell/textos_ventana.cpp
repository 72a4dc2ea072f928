#include "shell/textos_ventana.h"

#include "core/dialogos.h"
#include "shell/textos_interfaz.h"
#include "shell/version.h"
#include "ui_fnal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

namespace {

// A caption never runs into the edit it names: where its text is wider than
// the room up to the edit, its font shrinks half a point at a time until it
// fits ("Representative:" in English). The design font is kept, so a caption
// that fits again gets it back.
void caber_ante_su_campo(QLabel *etiqueta)
{
    constexpr int separacion = 4;
    const QWidget *campo = etiqueta->buddy();
    if (!campo || campo->x() <= etiqueta->x())
        return;
    if (!etiqueta->property("fuente_diseno").isValid())
        etiqueta->setProperty("fuente_diseno", etiqueta->font());
    QFont fuente = etiqueta->property("fuente_diseno").value<QFont>();
    const int sitio = campo->x() - separacion - etiqueta->x();
    etiqueta->setFont(fuente);
    while (etiqueta->sizeHint().width() > sitio && fuente.pointSizeF() > 6) {
        fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
        etiqueta->setFont(fuente);
    }
}

} // namespace

// A caption that sizes itself (the designed "AutoSize"), fitted to its text.
void ajustar_rotulo(QLabel *etiqueta)
{
    if (!etiqueta->property("ajustar_tamano").toBool())
        return;
    const int derecha = etiqueta->geometry().right();
    caber_ante_su_campo(etiqueta);
    etiqueta->adjustSize();
    const QString sobre = etiqueta->property("centrar_sobre").toString();
    const QWidget *valor = sobre.isEmpty() ? nullptr : etiqueta->window()->findChild<QWidget *>(sobre);
    if (valor)
        etiqueta->move(valor->geometry().center().x() - etiqueta->width() / 2, etiqueta->y());
    else if (etiqueta->alignment() & Qt::AlignRight)
        etiqueta->move(derecha - etiqueta->width() + 1, etiqueta->y());
}

TextosVentana::TextosVentana(Ui::TFnal &ui, QWidget *ventana)
    : QObject(ventana)
    , m_ui(ui)
    , m_ventana(ventana)
{
    m_ui.lversion->setText(tr("Versión %1").arg(version_programa()));
    escribir_textos_accesibles();
    ajustar_etiquetas(m_ui.PC1->currentWidget());
    // A new application style sheet (the high-contrast layer going on or
    // off) polishes every caption again with its design font: they are fitted
    // again once it is done.
    m_ventana->installEventFilter(this);
    connect(m_ui.PC1, &QTabWidget::currentChanged, this, [this](int pestana) {
        proteger(m_ventana, [&] {
            if (QWidget *pagina = m_ui.PC1->widget(pestana))
                ajustar_etiquetas(pagina);
        });
    });
}

bool TextosVentana::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_ventana && evento->type() == QEvent::StyleChange && !m_reajuste_pendiente) {
        m_reajuste_pendiente = true;
        QMetaObject::invokeMethod(this, [this] {
            m_reajuste_pendiente = false;
            proteger(m_ventana, [&] { ajustar_etiquetas(m_ventana); });
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objeto, evento);
}

void TextosVentana::usar_rotulos_de_idioma()
{
    m_rotulos_de_idioma = true;
}

void TextosVentana::traducir()
{
    if (m_rotulos_de_idioma) {
        for (const TextoInterfaz &texto : rotulos_de_idioma()) {
            auto *control = m_ventana->findChild<QWidget *>(QLatin1String(texto.control));
            const QString rotulo = tr(texto.texto);
            if (auto *boton = qobject_cast<QAbstractButton *>(control)) {
                boton->setText(rotulo);
            } else if (auto *etiqueta = qobject_cast<QLabel *>(control)) {
                etiqueta->setText(rotulo);
            } else if (auto *grupo = qobject_cast<QGroupBox *>(control)) {
                grupo->setTitle(rotulo);
                // The items are replaced as a whole right after the caption;
                // the selected index stays.
                const QList<const char *> &elementos = elementos_cifras();
                for (int i = 0; i < elementos.size(); ++i)
                    m_ui.grupoCifras->button(i)->setText(tr(elementos.at(i)));
            } else if (const int pestana = m_ui.PC1->indexOf(control); pestana >= 0) {
                m_ui.PC1->setTabText(pestana, rotulo);
            }
        }
    }
    m_ui.lversion->setText(tr("Versión %1").arg(version_programa()));
    escribir_textos_accesibles();
    ajustar_etiquetas(m_ventana);
}

void TextosVentana::escribir_textos_accesibles()
{
    for (const TextoInterfaz &texto : nombres_accesibles()) {
        if (auto *control = m_ventana->findChild<QWidget *>(QLatin1String(texto.control)))
            control->setAccessibleName(tr(texto.texto));
    }
    for (const TextoInterfaz &texto : descripciones_accesibles()) {
        if (auto *control = m_ventana->findChild<QWidget *>(QLatin1String(texto.control)))
            control->setAccessibleDescription(tr(texto.texto));
    }
    m_ui.Image2->actualizar_aviso();
    m_ui.JvHTLabel1->actualizar_aviso();
}

// Captions within `zona` sized to their text, as labels that size themselves do.
void TextosVentana::ajustar_etiquetas(QWidget *zona)
{
    for (QLabel *etiqueta : zona->findChildren<QLabel *>())
        ajustar_rotulo(etiqueta);
}
