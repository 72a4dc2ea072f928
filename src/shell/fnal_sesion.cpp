#include "shell/fnal.h"

#include "core/ajustes.h"
#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "shell/anuncio_numero.h"
#include "shell/clave_usuario.h"
#include "shell/selector_tiempo.h"
#include "shell/seguimiento_alumno.h"
#include "shell/registro_perfil.h"
#include "ui_fnal.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace {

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

} // namespace

Sesion &TFnal::sesion() const
{
    return *m_sesion;
}

bool TFnal::en_juego() const
{
    return m_sesion->jugando();
}

void TFnal::fijar_sorteo(FuenteAzar azar)
{
    m_sesion->fijar_sorteo(std::move(azar));
}

void TFnal::conectar_sesion()
{
    m_sesion = new Sesion(this);
    m_sesion->fijar_proteccion([this](const std::function<void()> &manejador) { proteger(this, manejador); });
    m_sesion->fijar_indice_cifras(indice_cifras());
    connect(m_ui->grupoCifras, &QButtonGroup::idToggled, this, [this](int indice, bool elegido) {
        if (elegido)
            m_sesion->fijar_indice_cifras(indice);
    });
    connect(m_ui->eProd, &QLineEdit::textChanged, m_sesion, &Sesion::fijar_tecleado);
    connect(m_sesion, &Sesion::numero_nuevo, this, &TFnal::mostrar_numero);
    connect(m_sesion, &Sesion::respuesta_juzgada, this, &TFnal::mostrar_juicio);
    connect(m_sesion, &Sesion::estadisticas_cambiadas, this, &TFnal::mostrar_estadisticas);
    connect(m_sesion, &Sesion::entrada_anadida, this, &TFnal::mostrar_entrada);
    connect(m_sesion, &Sesion::lista_vaciada, m_ui->clbacertados, &QListWidget::clear);
    connect(m_sesion, &Sesion::panel_cambiado, this, &TFnal::mostrar_panel);
    connect(m_sesion, &Sesion::tiempo_cambiado, m_ui->ttr, &QLabel::setText);
    m_anuncio = new AnuncioNumero(*m_sesion, {m_ui->eProd, m_ui->lf1, m_ui->cbEscuchar, m_ui->cbOcultarTexto, m_ui->btRepetir}, this);
    m_selector_tiempo = new SelectorTiempo(*m_sesion, m_ui->cbTiempoResponder, m_ui->lTiempoResponder, this);
    m_seguimiento = new SeguimientoAlumno(*m_sesion, *m_ui, this);
}

void TFnal::mostrar_numero(int indice, const QString &palabras)
{
    fijar_indice_cifras(indice);
    m_ui->lresultado->setText(QStringLiteral("?"));
    m_ui->lf1->setText(palabras);
    m_ui->eProd->clear();
}

void TFnal::mostrar_juicio(const RespuestaJuzgada &respuesta)
{
    if (respuesta.resultado == ResultadoRespuesta::acierto)
        m_ui->lresultado->setText(QStringLiteral(":-)"));
    else if (respuesta.resultado == ResultadoRespuesta::error)
        m_ui->lresultado->setText(QStringLiteral(":-("));
    if (!respuesta.ensenanza.isEmpty())
        mostrar_mensaje(this, respuesta.ensenanza);
}

void TFnal::mostrar_entrada(const EntradaLista &entrada)
{
    auto *item = new QListWidgetItem(entrada.texto);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(entrada.marcada ? Qt::Checked : Qt::Unchecked);
    m_ui->clbacertados->addItem(item);
}

void TFnal::mostrar_estadisticas()
{
    const Sesion &s = *m_sesion;
    mostrar_barra(m_ui->pba, s.jugados(), s.aciertos());
    mostrar_barra(m_ui->pbe, s.jugados(), s.errados());
    m_ui->lracertados->setText(QString::number(s.aciertos()));
    m_ui->lrerrados->setText(QString::number(s.errados()));
    m_ui->lrjugados->setText(QString::number(s.jugados()));
    m_ui->lpuntuacion->setText(s.texto_puntuacion());
    m_ui->lPE->setText(QString::number(s.errados()));
    m_ui->lPC->setText(QString::number(s.aciertos()));
    m_ui->lP->setText(s.texto_precision());
}

void TFnal::mostrar_panel(const TextosJuego &textos)
{
    m_ui->vm->setText(textos.vm);
    m_ui->lc->setText(textos.lc);
    m_ui->lg->setText(textos.lg);
    m_ui->lpa->setText(textos.lpa);
    m_ui->le->setText(textos.le);
    m_ui->lpe1->setText(textos.lpe);
    m_ui->lt->setText(textos.lt);
    m_ui->lstatus->setText(textos.lstatus);
    m_ui->lr->setText(textos.lr);
}

void TFnal::EprodKeyUp(int key)
{
    proteger(this, [&] {
        if (!es_enter(key) || !m_sesion->sesion_iniciada())
            return;
        if (!m_enter_pulsado)
            return;
        m_enter_pulsado = false;
        m_sesion->responder(m_ui->eProd->text());
    });
}

void TFnal::TRespuestaTimer()
{
    proteger(this, [&] { m_sesion->agotar_tiempo(); });
}

void TFnal::TverificacionTimer()
{
    proteger(this, [&] { m_sesion->nuevo_numero(); });
}

void TFnal::tspan1Timer()
{
    proteger(this, [&] { m_sesion->contar_tiempo(); });
}

void TFnal::btPracticarClick()
{
    proteger(this, [&] {
        const QString contacto = Ajustes::cargar().correo_contacto;
        m_ui->lmodo->setText(QStringLiteral("Práctica"));
        m_ui->eProd->setFocus();
        m_ui->eProd->selectAll();
        m_ui->lbStatus->setText(QStringLiteral("Estamos practicando"));
        m_sesion->practicar(contacto);
        m_ui->ga->detener();
    });
}

void TFnal::btJugarClick()
{
    proteger(this, [&] {
        const Ajustes ajustes = Ajustes::cargar();
        m_clave_usuario = clave_usuario(m_ui->edUsuario->text());
        m_sesion->jugar(ajustes.correo_contacto);
        m_ui->lmodo->setText(QStringLiteral("Juego"));
        m_ui->eProd->setFocus();
        m_ui->eProd->selectAll();
        m_ui->lbStatus->setText(QStringLiteral("Estamos Jugando!"));
        m_ui->ga->detener();

        // Play's own profile fields; set directly, so the record keeps the
        // values it had for them.
        m_ui->edColegio->setText(QStringLiteral("Colegio Tesoria"));
        m_ui->edCurso->setText(QStringLiteral("Escritura de números"));
        m_ui->Eddocente->setText(perfil().leer(claves_perfil::docente));
        m_ui->EdRepresentante->setText(ajustes.correo_juego);

        cargar_perfil_usuario();
    });
}

void TFnal::btDescansarClick()
{
    proteger(this, [&] {
        m_clave_usuario = clave_usuario(m_ui->edUsuario->text());
        m_sesion->descansar();
        m_envios->enviar_en_segundo_plano();
        m_ui->lmodo->setText(numwords::idioma == numwords::Idioma::EN ? QStringLiteral("Rest")
                                                                    : QStringLiteral("Descanso"));
        m_ui->lbStatus->setText(QStringLiteral("Descansando"));

        if (m_sesion->jugados() > 0) {
            // The pupil's figures are saved before the report goes out, and
            // each runs on its own: a mail server that cannot be reached
            // loses no figures, and a file that cannot be written still
            // lets the report go.
            proteger(this, [&] { guardar_perfil_usuario(); });
            btReportarClick();
        }
        m_ui->ga->iniciar();
    });
}
