/*
 * Records a session in the history by way of three signals of Sesion: the start opens a row, each
 * judged answer is stored with that row's id, and the end closes it. historial() makes the store
 * on first use, in memory when there is no data folder, or as one that keeps nothing when the
 * module or the store fails. Each write is followed by avisar, which shows the message the store
 * has pending, if there is one.
 */
#include "shell/registro_historial.h"

#include "core/dialogos.h"
#include "core/modulos.h"
#include "core/reloj.h"
#include "shell/archivo_perfil.h"
#include "shell/modulo_progreso.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

// Stands for the history when its plugin cannot be loaded: nothing is kept,
// the reason is told once, and practice goes on.
class HistorialAusente : public AlmacenHistorial
{
public:
    explicit HistorialAusente(QString motivo) : m_motivo(std::move(motivo)) {}

    QString tomar_aviso() override
    {
        // The reason doubles as the flag: once told it is cleared, so later calls give the empty
        // text and avisar shows no box.
        if (m_motivo.isEmpty())
            return {};
        const QString aviso
            = QCoreApplication::translate("RegistroHistorial", "No se guarda el historial de respuestas: %1")
                  .arg(m_motivo);
        m_motivo.clear();
        return aviso;
    }
    std::optional<qint64> abrir_sesion(const QString &, const QDateTime &, ModoSesion,
                                       numwords::Idioma) override
    {
        // Without a row id m_fila_sesion stays empty, and cerrar then skips cerrar_sesion.
        return std::nullopt;
    }
    bool cerrar_sesion(qint64, const QDateTime &, int, int, int) override { return false; }
    bool registrar(std::optional<qint64>, const RespuestaGuardada &) override { return false; }

private:
    QString m_motivo;
};

} // namespace

RegistroHistorial::RegistroHistorial(Sesion &sesion, QWidget *ventana,
                                     std::function<QString()> alumno)
    : QObject(ventana)
    , m_sesion(sesion)
    , m_ventana(ventana)
    , m_alumno(std::move(alumno))
{
    connect(&sesion, &Sesion::empezada, this, &RegistroHistorial::empezar);
    connect(&sesion, &Sesion::respuesta_juzgada, this, &RegistroHistorial::registrar);
    connect(&sesion, &Sesion::terminada, this, &RegistroHistorial::terminar);
}

RegistroHistorial::~RegistroHistorial() = default;

AlmacenHistorial &RegistroHistorial::historial()
{
    if (!m_historial) {
        QString ruta;
        QString sin_carpeta;
        try {
            // carpeta_datos may throw; the error's text is then both the message for the pupil and
            // the sign to use ":memory:" in place of the path.
            ruta = QDir(carpeta_datos()).filePath(AlmacenHistorial::nombre_archivo());
        } catch (...) {
            sin_carpeta = texto_de_error(std::current_exception());
        }
        // Without a data folder the session's answers live in memory only,
        // and the pupil is told once, as for a file that cannot be opened.
        try {
            m_historial.reset(cargar_modulo<ModuloProgreso>(CIFRABEL_MODULO_PROGRESO)
                                  .crear_historial(sin_carpeta.isEmpty() ? ruta : QStringLiteral(":memory:")));
        } catch (...) {
            // This keeps m_historial non-null after a failure, so the return below is valid and
            // later calls do not try to load the module again.
            m_historial = std::make_unique<HistorialAusente>(texto_de_error(std::current_exception()));
        }
        if (!sin_carpeta.isEmpty())
            mostrar_mensaje(m_ventana, sin_carpeta);
        avisar();
    }
    return *m_historial;
}

void RegistroHistorial::empezar(bool jugando)
{
    // Practice or Play pressed during a session ends that one.
    if (m_en_curso)
        cerrar(m_sesion.aciertos(), m_sesion.errados(), m_sesion.jugados());
    m_en_curso = true;
    // The pupil is fixed for the whole session, so editing the field midway does not divide its
    // answers between two pupils.
    m_alumno_sesion = m_alumno();
    m_fila_sesion = historial().abrir_sesion(m_alumno_sesion, ahora(),
                                             jugando ? ModoSesion::Juego : ModoSesion::Practica,
                                             numwords::idioma.load());
    avisar();
}

void RegistroHistorial::registrar(const RespuestaJuzgada &r)
{
    RespuestaGuardada guardada;
    guardada.alumno = m_alumno_sesion;
    guardada.momento = ahora();
    guardada.modo = r.jugando ? ModoSesion::Juego : ModoSesion::Practica;
    guardada.idioma = r.idioma;
    guardada.orden = r.indice_cifras;
    guardada.palabras = r.palabras;
    guardada.esperada = r.esperada;
    guardada.escrita = r.escrita;
    guardada.resultado = r.resultado;
    guardada.segundos = r.segundos;
    guardada.sin_limite = r.sin_limite;
    historial().registrar(m_fila_sesion, guardada);
    avisar();
}

void RegistroHistorial::terminar(const ResumenSesion &resumen)
{
    if (m_en_curso)
        cerrar(resumen.aciertos, resumen.errados, resumen.jugados);
    // Emitted after cerrar, so a listener that reads the history at once, as the progress tab does
    // when shown, finds the row already closed.
    emit sesion_cerrada();
}

// Shared by terminar and by a start that interrupts a running session; only terminar emits
// sesion_cerrada.
void RegistroHistorial::cerrar(int aciertos, int errados, int jugados)
{
    m_en_curso = false;
    if (m_fila_sesion)
        historial().cerrar_sesion(*m_fila_sesion, ahora(), aciertos, errados, jugados);
    m_fila_sesion.reset();
    avisar();
}

void RegistroHistorial::avisar()
{
    // Reads the pointer and not historial(), so that asking for a message never opens the
    // database.
    const QString aviso = m_historial ? m_historial->tomar_aviso() : QString();
    if (!aviso.isEmpty())
        mostrar_mensaje(m_ventana, aviso);
}
