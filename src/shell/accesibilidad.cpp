#include "shell/accesibilidad.h"

#include "core/ajustes.h"
#include "core/alto_contraste.h"
#include "core/dialogos.h"
#include "numwords/numero_a_letras.h"
#include "shell/eventos_accesibles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace {

// The banner and the results link: a link whose press action opens it.
// Both widgets have a public slot activar() that opens what they point at.
class InterfazEnlace : public QAccessibleWidget
{
public:
    explicit InterfazEnlace(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A link label is named by its caption, as a screen reader reads it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto *etiqueta = qobject_cast<const QLabel *>(widget()))
                return etiqueta->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &accion) override
    {
        if (accion == pressAction())
            QMetaObject::invokeMethod(widget(), "activar");
        else
            QAccessibleWidget::doAction(accion);
    }
};

// The items stand one above the other: Left and Right go to the previous and
// next item as Up and Down do, as in the radio groups of other programs.
class FlechasDeGrupo : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_Left && tecla->key() != Qt::Key_Right)
            return false;
        QKeyEvent vertical(QEvent::KeyPress, tecla->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                           tecla->modifiers(), tecla->text(), tecla->isAutoRepeat());
        QCoreApplication::sendEvent(objeto, &vertical);
        return true;
    }
};

// Enter (or the keypad's Enter) on a push button that has the focus presses
// it as Space does: down while the key is held, clicked when it is released
// there. Dialogs already do this with their own buttons and keep doing it.
class EnterEnBotones : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
            return false;
        auto *boton = qobject_cast<QPushButton *>(objeto);
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (!boton || (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
            || qobject_cast<QDialog *>(boton->window()))
            return false;
        if (evento->type() == QEvent::KeyPress) {
            if (!tecla->isAutoRepeat() && boton->isEnabled()) {
                m_pulsado = boton;
                boton->setDown(true);
            }
            return true;
        }
        if (tecla->isAutoRepeat())
            return true;
        const bool era_este = m_pulsado == boton;
        m_pulsado = nullptr;
        if (era_este && boton->isDown()) {
            boton->setDown(false);
            boton->click();
        }
        return true;
    }

private:
    QPointer<QPushButton> m_pulsado;
};

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return nullptr;
    if (clase == QLatin1String("TFnal"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (clase == QLatin1String("Pancarta") || clase == QLatin1String("EtiquetaEnlace"))
        return new InterfazEnlace(w);
    return nullptr;
}

} // namespace

void instalar_interfaces_accesibles()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        filtrar_eventos_accesibles();
        qApp->installEventFilter(new EnterEnBotones(qApp));
        return true;
    }();
    Q_UNUSED(instalada);
}

void recorrer_como_grupo_de_radio(QButtonGroup *grupo)
{
    // Only the checked item (the first one while none is) takes focus by Tab;
    // the others by click and by the arrow keys, which in Qt check the next
    // item when the one they leave is checked.
    const auto repartir = [grupo] {
        const QList<QAbstractButton *> botones = grupo->buttons();
        QAbstractButton *entrada = grupo->checkedButton();
        if (!entrada && !botones.isEmpty())
            entrada = botones.first();
        for (QAbstractButton *boton : botones)
            boton->setFocusPolicy(boton == entrada ? Qt::StrongFocus : Qt::ClickFocus);
    };
    repartir();
    QObject::connect(grupo, &QButtonGroup::buttonToggled, grupo, repartir);
    auto *flechas = new FlechasDeGrupo(grupo);
    for (QAbstractButton *boton : grupo->buttons())
        boton->installEventFilter(flechas);
}

void enlazar_casilla_alto_contraste(QCheckBox *casilla)
{
    casilla->setChecked(Ajustes::cargar().alto_contraste);
    QObject::connect(casilla, &QCheckBox::toggled, casilla, [casilla](bool marcada) {
        // A new style sheet polishes every widget again: not inside the click.
        QMetaObject::invokeMethod(casilla, [casilla, marcada] {
            proteger(casilla->window(), [&] {
                aplicar_alto_contraste(marcada);
                Ajustes ajustes = Ajustes::cargar();
                if (ajustes.alto_contraste != marcada) {
                    ajustes.alto_contraste = marcada;
                    ajustes.guardar();
                }
            });
        }, Qt::QueuedConnection);
    });
}

void DestinoEnlace::fijar(QWidget *enlace, std::function<bool()> hay_destino)
{
    m_hay_destino = std::move(hay_destino);
    puede_abrir(enlace);
}

bool DestinoEnlace::puede_abrir(QWidget *enlace) const
{
    const bool hay = !m_hay_destino || m_hay_destino();
    // The warning is also what a screen reader reads as the link's
    // description; the usual description comes back with the addresses.
    const char *guardada = "descripcion_con_destino";
    if (hay) {
        enlace->setToolTip(QString());
        if (const QVariant descripcion = enlace->property(guardada); descripcion.isValid()) {
            enlace->setAccessibleDescription(descripcion.toString());
            enlace->setProperty(guardada, QVariant());
        }
        return true;
    }
    const QString aviso = QCoreApplication::translate(
        "Accesibilidad", "Faltan las direcciones web en los ajustes: este enlace no abre nada.");
    if (enlace->accessibleDescription() != enlace->toolTip() || enlace->toolTip().isEmpty())
        enlace->setProperty(guardada, enlace->accessibleDescription());
    enlace->setToolTip(aviso);
    enlace->setAccessibleDescription(aviso);
    return false;
}

bool DestinoEnlace::es_activacion(QWidget *enlace, QEvent *evento) const
{
    switch (evento->type()) {
    case QEvent::ToolTip:
    case QEvent::Enter:
    case QEvent::FocusIn:
        puede_abrir(enlace);
        enlace->update();
        return false;
    case QEvent::FocusOut:
        enlace->update();
        return false;
    case QEvent::KeyPress: {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const bool abre = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                          && !tecla->isAutoRepeat()
                          && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter
                              || tecla->key() == Qt::Key_Space);
        if (abre)
            evento->accept();
        return abre;
    }
    default:
        return false;
    }
}

void DestinoEnlace::pintar_foco(QWidget *enlace, const QEvent *evento)
{
    if (evento->type() != QEvent::Paint || !enlace->hasFocus())
        return;
    QPainter p(enlace);
    p.setPen(QPen(enlace->palette().color(QPalette::WindowText), 2));
    p.drawRect(QRectF(enlace->rect()).adjusted(1, 1, -1, -1));
}
