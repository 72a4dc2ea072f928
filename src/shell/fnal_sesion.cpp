#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "core/formato_numeros.h"
#include "core/reloj.h"
#include "game/tfjuego.h"
#include "quiz/comprobacion.h"
#include "quiz/estadisticas.h"
#include "shell/clave_usuario.h"
#include "shell/registro_perfil.h"
#include "ui_fnal.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include <stdexcept>
#include <string>

namespace {

// While practising the position ladder is coarse; play uses a fine one.
constexpr int escala_practica = 22680;
constexpr int escala_juego = 1000;

bool es_enter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// Qt draws a bar whose range is empty as a busy indicator; with no answers
// yet the bar is simply empty.
void mostrar_barra(QProgressBar *barra, int maximo, int posicion)
{
    barra->setMaximum(maximo > 0 ? maximo : 1);
    barra->setValue(posicion);
}

// Switching on a timer that is already on leaves its countdown running: a
// second Enter, or a time-out during the delay, does not push the next
// number back.
void encender(QTimer *temporizador)
{
    if (!temporizador->isActive())
        temporizador->start();
}

} // namespace

bool TFnal::en_juego() const
{
    return jugando;
}

void TFnal::fijar_sorteo(FuenteAzar azar)
{
    m_azar = std::move(azar);
}

TFjuego &TFnal::fjuego() const
{
    if (!m_juego)
        throw std::logic_error("La ventana del juego no existe");
    return *m_juego;
}

void TFnal::nuevo_numero()
{
    if (!sesion_iniciada)
        return;
    if (jugando)
        fijar_indice_cifras(fjuego().economia().nivel_magnitud);
    const int indice = indice_cifras();
    const Sorteo sorteo = sortear(indice, m_azar);

    // Setting the interval of a running Qt timer restarts it; the countdown
    // restarts only when the answer time changes.
    const int tiempo = ordenes_magnitud[std::size_t(indice)].tiempo_respuesta_ms;
    if (TRespuesta->interval() != tiempo)
        TRespuesta->setInterval(tiempo);
    if (jugando) {
        TRespuesta->stop();
        TRespuesta->start();
    }
    Tverificacion->stop();
    ui->lresultado->setText(QStringLiteral("?"));

    std::string palabras = sorteo.cifras.toStdString();
    if (numwords::idioma == numwords::Idioma::ES)
        numwords::numero_a_letras_es(palabras);
    else
        numwords::numero_a_letras_en(palabras);
    ui->lf1->setText(QString::fromStdString(palabras));
    ui->eProd->clear();
    marca_tiempo = ahora();
    respuesta_esperada = sorteo.respuesta_esperada;

    // A countdown left running (Practice pressed while a number waits) goes on.
    encender(TRespuesta);
}

void TFnal::EprodKeyUp(int key)
{
    proteger(this, [&] {
        if (!es_enter(key) || !sesion_iniciada)
            return;
        if (!m_enter_pulsado)
            return;
        m_enter_pulsado = false;

        TRespuesta->stop();
        respuesta_escrita = limpiar_respuesta(ui->eProd->text());
        respuesta_esperada = esperada_en_idioma(respuesta_esperada, numwords::idioma);
        if (respuesta_correcta(respuesta_escrita, respuesta_esperada)) {
            ++aciertos;
            if (jugando)
                fjuego().ganar();
            ui->lresultado->setText(QStringLiteral(":-)"));
        } else {
            ++errados;
            if (jugando)
                fjuego().perder();
            ui->lresultado->setText(QStringLiteral(":-("));
        }
        actualizar_estadisticas();
        encender(Tverificacion);
    });
}

void TFnal::TRespuestaTimer()
{
    proteger(this, [&] {
        if (!sesion_iniciada)
            return;
        TRespuesta->stop();
        ++errados;
        if (jugando)
            fjuego().perder();
        actualizar_estadisticas();
        encender(Tverificacion);
    });
}

void TFnal::TverificacionTimer()
{
    proteger(this, [&] { nuevo_numero(); });
}

void TFnal::btPracticarClick()
{
    proteger(this, [&] {
        m_correo_contacto = Ajustes::cargar().correo_contacto;

        jugando = false;
        ui->lmodo->setText(QStringLiteral("Práctica"));
        fjuego().economia().escala_posicion = escala_practica;
        ui->eProd->setFocus();
        ui->eProd->selectAll();
        sesion_iniciada = true;
        tspan1->stop();
        marca_tiempo = ahora();
        ui->ttr->setText(QStringLiteral("0"));
        ui->lbStatus->setText(QStringLiteral("Estamos practicando"));
        fjuego().cobrar_entrada();
        nuevo_numero();
        reiniciar_estadisticas();
        ui->ga->detener();
    });
}

void TFnal::btJugarClick()
{
    proteger(this, [&] {
        const Ajustes ajustes = Ajustes::cargar();
        m_correo_contacto = ajustes.correo_contacto;

        m_clave_usuario = clave_usuario(ui->edUsuario->text());
        tiempo_total = 0;
        marca_tiempo = ahora();
        Tverificacion->stop();
        encender(tspan1);
        fjuego().economia().escala_posicion = escala_juego;
        jugando = true;
        ui->lmodo->setText(QStringLiteral("Juego"));
        ui->eProd->setFocus();
        ui->eProd->selectAll();
        sesion_iniciada = true;
        cronometro_activo = true;
        ui->lbStatus->setText(QStringLiteral("Estamos Jugando!"));
        Tverificacion->start();
        ui->ga->detener();

        // Play's own profile fields; set directly, so the record keeps the
        // values it had for them.
        ui->edColegio->setText(QStringLiteral("Colegio Tesoria"));
        ui->edCurso->setText(QStringLiteral("Escritura de números"));
        ui->Eddocente->setText(perfil().leer(claves_perfil::docente));
        ui->EdRepresentante->setText(ajustes.correo_juego);

        // Only the game's texts start afresh; its figures keep their values.
        const TFjuego::EtiquetasJuego &e = fjuego().etiquetas();
        e.vm->setText(QStringLiteral("1"));
        for (QLabel *etiqueta : {e.lc, e.lg, e.lpa, e.le, e.lpe, e.lt, e.lr})
            etiqueta->setText(QStringLiteral("0"));
        e.lstatus->setText(QStringLiteral("Empezando"));

        cargar_perfil_usuario();
    });
}

void TFnal::btDescansarClick()
{
    proteger(this, [&] {
        m_clave_usuario = clave_usuario(ui->edUsuario->text());
        cronometro_activo = false;
        Tverificacion->stop();
        tspan1->stop();
        TRespuesta->stop();
        jugando = false;
        ui->lmodo->setText(numwords::idioma == numwords::Idioma::EN ? QStringLiteral("Rest")
                                                                    : QStringLiteral("Descanso"));
        ui->lbStatus->setText(QStringLiteral("Descansando"));
        fjuego().economia().escala_posicion = escala_practica;

        if (ui->lrjugados->text().toInt() > 0) {
            // The pupil's figures are saved before the report goes out, and
            // each runs on its own: a mail server that cannot be reached
            // loses no figures, and a file that cannot be written still
            // lets the report go.
            proteger(this, [&] { guardar_perfil_usuario(); });
            btReportarClick();
        }
        ui->ga->iniciar();
    });
}

void TFnal::actualizar_estadisticas()
{
    const Economia &economia = fjuego().economia();
    const TFjuego::EtiquetasJuego &juego = fjuego().etiquetas();
    const QString moneda = formato_general(economia.valor_moneda);
    ui->vm->setText(moneda);
    juego.vm->setText(moneda);
    ui->lc->setText(juego.lc->text());
    ui->lg->setText(juego.lg->text());
    ui->lpa->setText(juego.lpa->text());
    ui->le->setText(juego.le->text());
    ui->lpe1->setText(juego.lpe->text());
    ui->lt->setText(juego.lt->text());
    ui->lstatus->setText(juego.lstatus->text());
    ui->lr->setText(juego.lr->text());

    jugados = aciertos + errados;
    mostrar_barra(ui->pba, jugados, aciertos);
    mostrar_barra(ui->pbe, jugados, errados);
    ui->lracertados->setText(QString::number(aciertos));
    ui->lrerrados->setText(QString::number(errados));
    ui->lrjugados->setText(QString::number(jugados));

    auto *entrada = new QListWidgetItem(entrada_lista(economia.ultima_correcta, ui->lf1->text(),
                                                      ui->eProd->text(), m_correo_contacto));
    entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
    entrada->setCheckState(Qt::Unchecked);
    ui->clbacertados->addItem(entrada);

    ui->lpuntuacion->setText(texto_puntuacion(aciertos, jugados, economia.valor_moneda));
    QCoreApplication::processEvents();

    if (!ui->eProd->text().isEmpty()) {
        if (respuesta_coincide(respuesta_escrita, respuesta_esperada)) {
            // Pending events may have cleared the list meanwhile.
            if (QListWidgetItem *ultima = ui->clbacertados->item(ui->clbacertados->count() - 1))
                ultima->setCheckState(Qt::Checked);
        } else {
            mostrar_mensaje(this, texto_ensenanza(ui->lf1->text(), respuesta_esperada));
        }
    }
    ui->lPE->setText(ui->lrerrados->text());
    ui->lPC->setText(ui->lracertados->text());
    ui->lP->setText(QString::number(precision(aciertos, jugados)));
}

void TFnal::reiniciar_estadisticas()
{
    jugados = 0;
    aciertos = 0;
    errados = 0;
    ui->clbacertados->clear();
    mostrar_barra(ui->pba, 0, 0);
    mostrar_barra(ui->pbe, 0, 0);
    ui->lracertados->setText(QStringLiteral("0"));
    ui->lrerrados->setText(QStringLiteral("0"));
    ui->lrjugados->setText(QStringLiteral("0"));
    QCoreApplication::processEvents();
    ui->lPE->setText(ui->lrerrados->text());
    ui->lPC->setText(ui->lracertados->text());
    ui->lP->setText(QStringLiteral("100"));
}

void TFnal::tspan1Timer()
{
    proteger(this, [&] {
        if (!cronometro_activo)
            return;
        const QDateTime momento = ahora();
        tiempo_total += minutos_entre(marca_tiempo, momento);
        marca_tiempo = momento;
        ui->ttr->setText(texto_tiempo_total(tiempo_total));
    });
}
