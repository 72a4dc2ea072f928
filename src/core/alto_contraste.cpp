#include "core/alto_contraste.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

// The layer is appended to the application's style sheet between these two
// lines, so it can be taken off again without touching the rules before it.
const QString inicio_capa = QStringLiteral("\n/* alto contraste: inicio */\n");
const QString fin_capa = QStringLiteral("/* alto contraste: fin */\n");

// Black on white, and white on dark blue for the buttons and the tabs not
// shown. Only colours change: no rule gives a border, padding or font that the
// designed look does not have, so the layout stays the same. The colours of
// single labels (the lime, red and pink figures) give way to these, which win
// over a widget's palette. Green and red keep their meaning in dark shades.
const char hoja[] = R"(
TFnal, TFjuego, QDialog { background-color: #ffffff; color: #000000; }
QTabWidget::pane { background-color: #ffffff; border: 1px solid #000000; }
QTabBar::tab { background-color: #0b2f55; color: #ffffff; border: 1px solid #0b2f55; }
QTabBar::tab:selected { background-color: #ffffff; color: #000000; border-color: #000000; border-bottom-color: #ffffff; }
QTabBar::tab:hover:!selected { background-color: #15508c; }
QPushButton { background-color: #0b2f55; color: #ffffff; border: 1px solid #000000; }
QPushButton:hover { background-color: #15508c; }
QPushButton:pressed { background-color: #000000; }
QPushButton:focus { border: 2px solid #000000; }
QLineEdit, QPlainTextEdit, QListWidget, QTableView, QComboBox { background-color: #ffffff; color: #000000; border: 1px solid #000000; selection-background-color: #0b2f55; selection-color: #ffffff; }
QLabel, QRadioButton, QCheckBox { color: #000000; }
QGroupBox { border: 1px solid #000000; }
QGroupBox::title { color: #000000; }
QFrame#Panel4 { background-color: #ffffff; border: 1px solid #000000; }
QLabel#LiAcertados, QLabel#lracertados, QLabel#lEscala, QLabel#lbStatus, QLabel#lpuntuacion { color: #005a00; }
QLabel#lIerrados, QLabel#lrerrados, QLabel#lr { color: #a00000; }
QLabel#Label1 { color: #0b2f55; }
QToolTip { background-color: #ffffff; color: #000000; border: 1px solid #000000; }
)";

QString sin_capa(QString hoja_actual)
{
    const qsizetype inicio = hoja_actual.indexOf(inicio_capa);
    if (inicio < 0)
        return hoja_actual;
    const qsizetype fin = hoja_actual.indexOf(fin_capa, inicio);
    hoja_actual.remove(inicio, fin < 0 ? hoja_actual.size() - inicio
                                       : fin + fin_capa.size() - inicio);
    return hoja_actual;
}

} // namespace

void aplicar_alto_contraste(bool activo)
{
    if (activo == alto_contraste_activo())
        return;
    const QString base = sin_capa(qApp->styleSheet());
    // A new application style sheet polishes every widget again, and Qt then
    // hands some of them (the tab widget) the application's font in place of
    // the one they had from their parent, so the tab captions grow. The layer
    // sets no font: every inherited font is put back as it was, still
    // inherited.
    QList<std::pair<QPointer<QWidget>, QFont>> heredadas;
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        QList<QWidget *> controles = ventana->findChildren<QWidget *>();
        controles.prepend(ventana);
        for (QWidget *w : std::as_const(controles)) {
            if (!w->testAttribute(Qt::WA_SetFont))
                heredadas.append({w, w->font()});
        }
    }
    qApp->setStyleSheet(activo ? base + inicio_capa + QLatin1String(hoja) + fin_capa : base);
    for (const auto &[w, fuente] : std::as_const(heredadas)) {
        if (w && w->font() != fuente) {
            w->setFont(fuente);
            w->setAttribute(Qt::WA_SetFont, false);
        }
    }
}

bool alto_contraste_activo()
{
    return qApp->styleSheet().contains(inicio_capa);
}
