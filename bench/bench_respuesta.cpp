// One answer in a long session: Enter released in the answer box with 5,000
// entries already in the converted-number list, through the real main window
// (judgement, economy, counters, bars, score, list entry). The teaching
// message box is replaced by a function that shows nothing.
#include "core/dialogos.h"
#include "core/temporizador.h"
#include "game/tfjuego.h"
#include "quiz/sesion.h"
#include "numwords/numero_a_letras.h"
#include "shell/fnal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int entradas_previas = 5000;

struct SesionLarga {
    TFnal fnal;
    TFjuego juego;
    QLineEdit *eProd = nullptr;
    QListWidget *lista = nullptr;

    SesionLarga()
    {
        fnal.fijar_juego(&juego);
        // Every number drawn is 1111 (thousands).
        fnal.fijar_sorteo([](int hasta) { return hasta == 9 ? 1 : 0; });
        eProd = fnal.findChild<QLineEdit *>(QStringLiteral("eProd"));
        lista = fnal.findChild<QListWidget *>(QStringLiteral("clbacertados"));
        fnal.show();
        fnal.btJugarClick();
        fnal.TverificacionTimer();
        for (int i = 0; i < entradas_previas; ++i)
            responder(i % 3 == 0 ? QStringLiteral("1112") : QStringLiteral("1111"));
    }

    void responder(const QString &respuesta)
    {
        eProd->setText(respuesta);
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(eProd, &pulsada);
        QCoreApplication::sendEvent(eProd, &soltada);
        // The next number would come a second later; the same one is answered again.
        fnal.sesion().Tverificacion().stop();
    }
};

void una_respuesta(benchmark::State &estado, SesionLarga &sesion, const QString &respuesta)
{
    for (auto _ : estado) {
        sesion.responder(respuesta);
        estado.PauseTiming();
        delete sesion.lista->takeItem(sesion.lista->count() - 1);
        estado.ResumeTiming();
    }
    estado.counters["entradas"] = sesion.lista->count();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and may write the pupil's files: keep them away from
    // the user's own.
    QTemporaryDir casa;
    qputenv("XDG_DATA_HOME", casa.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toLocal8Bit());

    QApplication aplicacion(argc, argv);
    numwords::cargar_tablas();
    fijar_mostrador_mensaje([](QWidget *, const QString &) {});

    SesionLarga sesion;
    benchmark::RegisterBenchmark("respuesta_correcta_con_5000_entradas", una_respuesta, std::ref(sesion),
                                 QStringLiteral("1111"))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("respuesta_errada_con_5000_entradas", una_respuesta, std::ref(sesion),
                                 QStringLiteral("1112"))
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
