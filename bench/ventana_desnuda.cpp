// The yardstick of bench/arranque.sh: a bare Qt window with four tabs and
// about 140 ordinary widgets, no style sheet and no data. It prints the
// moment of its first paint as Cifrabel does, then closes. With --vacia it
// only builds the QApplication and prints the moment the event loop runs.
#include "shell/primer_pintado.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Lays the controls out by fixed positions, without a layout. Each one is a child of the page,
// which deletes them.
QWidget *pestana_de_controles(int etiquetas, int botones, int campos, int barras)
{
    auto *pagina = new QWidget;
    // Four columns, filled row by row: label 5 falls in column 1, row 1, at x = 210, y = 32.
    for (int i = 0; i < etiquetas; ++i)
        (new QLabel(QStringLiteral("Etiqueta %1").arg(i), pagina))->move(10 + 200 * (i % 4), 10 + 22 * (i / 4));
    for (int i = 0; i < botones; ++i)
        (new QPushButton(QStringLiteral("Botón %1").arg(i), pagina))->move(10 + 130 * (i % 6), 300 + 40 * (i / 6));
    for (int i = 0; i < campos; ++i)
        (new QLineEdit(QStringLiteral("texto %1").arg(i), pagina))->move(10 + 200 * (i % 4), 400 + 30 * (i / 4));
    for (int i = 0; i < barras; ++i)
        (new QProgressBar(pagina))->setGeometry(10 + 200 * (i % 4), 500, 180, 16);
    return pagina;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--vacia") == 0) {
        // A timer of 0 fires only once the event loop is running, so the moment printed includes
        // the loop's start.
        QTimer::singleShot(0, &aplicacion, [] {
            informar_primer_pintado();
            QCoreApplication::quit();
        });
        return QApplication::exec();
    }

    // On the stack and declared after the application, so it is destroyed first, along with the
    // tabs and widgets it owns.
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana desnuda"));
    ventana.setFixedSize(832, 598);
    auto *distribucion = new QVBoxLayout(&ventana);
    auto *pestanas = new QTabWidget;
    distribucion->addWidget(pestanas);

    // The first tab added becomes the current one, so the first paint shows this page; the others
    // are built but stay hidden.
    pestanas->addTab(pestana_de_controles(28, 8, 2, 2), QStringLiteral("Uno"));

    auto *segunda = pestana_de_controles(20, 3, 7, 0);
    auto *grupo = new QGroupBox(QStringLiteral("Grupo"), segunda);
    grupo->setGeometry(10, 200, 220, 340);
    for (int i = 0; i < 14; ++i)
        (new QRadioButton(QStringLiteral("Opción %1").arg(i), grupo))->move(10, 20 + 22 * i);
    (new QPlainTextEdit(segunda))->setGeometry(420, 200, 200, 300);
    pestanas->addTab(segunda, QStringLiteral("Dos"));

    auto *tercera = new QWidget;
    auto *lista = new QListWidget(tercera);
    lista->setGeometry(0, 20, 580, 500);
    (new QPlainTextEdit(tercera))->setGeometry(590, 20, 200, 500);
    (new QLabel(QStringLiteral("Lista"), tercera))->move(10, 0);
    (new QLabel(QStringLiteral("Notas"), tercera))->move(600, 0);
    pestanas->addTab(tercera, QStringLiteral("Tres"));

    auto *cuarta = new QWidget;
    // Every run of seven letters becomes six and a space, which makes 300 words that the label can
    // wrap.
    auto *historia = new QLabel(QString(2100, QLatin1Char('x')).replace(QLatin1String("xxxxxxx"), QLatin1String("xxxxxx ")), cuarta);
    historia->setWordWrap(true);
    historia->setGeometry(10, 10, 800, 500);
    (new QCheckBox(QStringLiteral("Casilla"), cuarta))->move(10, 520);
    pestanas->addTab(cuarta, QStringLiteral("Cuatro"));

    // Set up before show so that the first paint cannot be missed. Closing the only window then
    // ends the event loop, as Qt quits by default when the last window closes.
    tras_primer_pintado(&ventana, [&ventana] {
        informar_primer_pintado();
        ventana.close();
    });
    ventana.show();
    return QApplication::exec();
}
