#include "quiz/panel_progreso.h"

#include "core/dialogos.h"
#include "quiz/estadisticas.h"
#include "quiz/exportacion_csv.h"
#include "quiz/nombre_orden.h"
#include "quiz/tipo_error.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

using numwords::Idioma;

namespace {

constexpr int errores_mostrados = 5;

QString elegir_archivo_real(QWidget *padre, const QString &titulo, const QString &sugerido)
{
    return QFileDialog::getSaveFileName(padre, titulo, sugerido, QStringLiteral("CSV (*.csv)"));
}

} // namespace

PanelProgreso::PanelProgreso(Historial &historial, QWidget *padre)
    : VistaProgreso(padre)
    , m_historial(historial)
    , m_elector(elegir_archivo_real)
    , m_sin_respuestas(new QLabel(this))
    , m_contenido(new QWidget(this))
    , m_cbOrden(new QComboBox(m_contenido))
    , m_grafico(new QChart)
    , m_vista_grafico(new QChartView(m_grafico, m_contenido))
    , m_precision(new QLineSeries(m_grafico))
    , m_mediana(new QLineSeries(m_grafico))
    , m_eje_tiempo(new QDateTimeAxis(m_grafico))
    , m_eje_precision(new QValueAxis(m_grafico))
    , m_eje_segundos(new QValueAxis(m_grafico))
    , m_tabla(new QTableWidget(0, 5, m_contenido))
    , m_total_texto(new QLabel(m_contenido))
    , m_titulo_errores(new QLabel(m_contenido))
    , m_lista_errores(new QListWidget(m_contenido))
    , m_btExportar(new QPushButton(m_contenido))
{
    m_sin_respuestas->setObjectName(QStringLiteral("lSinRespuestas"));
    m_cbOrden->setObjectName(QStringLiteral("cbOrden"));
    m_vista_grafico->setObjectName(QStringLiteral("grafico"));
    m_tabla->setObjectName(QStringLiteral("tabla"));
    m_total_texto->setObjectName(QStringLiteral("lTotal"));
    m_lista_errores->setObjectName(QStringLiteral("listaErrores"));
    m_btExportar->setObjectName(QStringLiteral("btExportar"));

    // Each session is a marked point: a pupil with one session sees it too,
    // not an empty chart (a line needs two points).
    m_precision->setPointsVisible(true);
    m_mediana->setPointsVisible(true);
    m_grafico->addSeries(m_precision);
    m_grafico->addSeries(m_mediana);
    m_eje_tiempo->setFormat(QStringLiteral("yyyy-MM-dd"));
    m_eje_precision->setRange(0, 100);
    m_eje_precision->setLabelFormat(QStringLiteral("%d %%"));
    m_grafico->addAxis(m_eje_tiempo, Qt::AlignBottom);
    m_grafico->addAxis(m_eje_precision, Qt::AlignLeft);
    m_grafico->addAxis(m_eje_segundos, Qt::AlignRight);
    m_precision->attachAxis(m_eje_tiempo);
    m_precision->attachAxis(m_eje_precision);
    m_mediana->attachAxis(m_eje_tiempo);
    m_mediana->attachAxis(m_eje_segundos);
    m_vista_grafico->setMinimumHeight(220);

    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->verticalHeader()->hide();
    m_tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lista_errores->setWordWrap(true);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(m_cbOrden);
    arriba->addStretch();
    arriba->addWidget(m_btExportar);
    auto *contenido = new QVBoxLayout(m_contenido);
    contenido->setContentsMargins(0, 0, 0, 0);
    contenido->addLayout(arriba);
    contenido->addWidget(m_vista_grafico, 2);
    contenido->addWidget(m_tabla, 1);
    contenido->addWidget(m_total_texto);
    contenido->addWidget(m_titulo_errores);
    contenido->addWidget(m_lista_errores, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_sin_respuestas);
    todo->addWidget(m_contenido);

    connect(m_cbOrden, &QComboBox::currentIndexChanged, this,
            [this] { proteger(this, [this] { cbOrdenChange(); }); });
    connect(m_btExportar, &QPushButton::clicked, this,
            [this] { proteger(this, [this] { btExportarClick(); }); });
    pintar();
}

void PanelProgreso::fijar_alumno(const QString &alumno)
{
    m_alumno = alumno;
    refrescar();
}

void PanelProgreso::fijar_idioma(Idioma idioma)
{
    m_idioma = idioma;
    pintar();
}

void PanelProgreso::fijar_elector_archivo(ElectorArchivo elector)
{
    m_elector = elector ? std::move(elector) : ElectorArchivo(elegir_archivo_real);
}

QString PanelProgreso::texto(const char *es, const char *en) const
{
    return QString::fromUtf8(m_idioma == Idioma::EN ? en : es);
}

void PanelProgreso::refrescar()
{
    m_total = m_historial.total_respuestas(m_alumno);
    m_ordenes = m_historial.por_orden(m_alumno);
    m_errores = m_historial.errores_frecuentes(m_alumno, errores_mostrados);
    const QVariant elegido = m_cbOrden->currentData();
    const bool sigue = std::any_of(m_ordenes.begin(), m_ordenes.end(),
                                   [&](const FilaOrden &f) { return QVariant(f.orden) == elegido; });
    m_sesiones = m_historial.por_sesion(m_alumno, sigue ? std::optional<int>(elegido.toInt())
                                                        : std::nullopt);
    if (!sigue)
        m_cbOrden->setCurrentIndex(0);
    pintar();
}

void PanelProgreso::cbOrdenChange()
{
    const QVariant orden = m_cbOrden->currentData();
    m_sesiones = m_historial.por_sesion(m_alumno, orden.isValid() ? std::optional<int>(orden.toInt())
                                                                  : std::nullopt);
    pintar_grafico();
}

void PanelProgreso::btExportarClick()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString ruta = m_elector(this, texto("Exportar el historial", "Export the history"),
                                   QDir(carpeta).filePath(texto("historial.csv", "history.csv")));
    if (ruta.isEmpty())
        return;
    const QString error = exportar_csv(m_historial, m_alumno, ruta, m_idioma);
    if (!error.isEmpty())
        mostrar_mensaje(this, error);
}

void PanelProgreso::pintar()
{
    m_sin_respuestas->setText(texto("Sin respuestas todavía", "No answers yet"));
    m_sin_respuestas->setVisible(m_total == 0);
    m_contenido->setVisible(m_total != 0);

    m_cbOrden->setAccessibleName(
        texto("Orden de magnitud del gráfico", "Order of magnitude of the chart"));
    m_vista_grafico->setAccessibleName(texto("Gráfico de precisión y mediana por sesión",
                                             "Chart of precision and median time per session"));
    m_tabla->setAccessibleName(
        texto("Progreso por orden de magnitud", "Progress per order of magnitude"));
    m_lista_errores->setAccessibleName(texto("Errores más frecuentes", "Most frequent mistakes"));
    m_btExportar->setText(texto("Exportar CSV…", "Export CSV…"));
    m_btExportar->setAccessibleName(texto("Exportar CSV", "Export CSV"));
    m_titulo_errores->setText(texto("Errores más frecuentes:", "Most frequent mistakes:"));
    m_total_texto->setText(texto("Total de respuestas: %1", "Total answers: %1").arg(m_total));

    // The combo offers the orders practised; its choice stays through a refresh.
    const QVariant elegido = m_cbOrden->currentData();
    const QSignalBlocker bloqueo(m_cbOrden);
    m_cbOrden->clear();
    m_cbOrden->addItem(texto("Todos los órdenes", "All orders"));
    for (const FilaOrden &f : m_ordenes)
        m_cbOrden->addItem(nombre_orden(f.orden, m_idioma), f.orden);
    m_cbOrden->setCurrentIndex(std::max(0, m_cbOrden->findData(elegido)));

    pintar_grafico();
    pintar_tabla();
    pintar_errores();
}

void PanelProgreso::pintar_grafico()
{
    m_precision->setName(texto("Precisión (%)", "Precision (%)"));
    m_mediana->setName(texto("Mediana del tiempo de respuesta (s)", "Median answer time (s)"));
    m_eje_precision->setTitleText(texto("Precisión", "Precision"));
    m_eje_segundos->setTitleText(texto("Segundos", "Seconds"));
    m_eje_tiempo->setTitleText(texto("Sesión", "Session"));

    QList<QPointF> precision;
    QList<QPointF> mediana;
    precision.reserve(m_sesiones.size());
    mediana.reserve(m_sesiones.size());
    double maximo = 1;
    for (const PuntoSesion &s : m_sesiones) {
        const double x = double(s.inicio.toMSecsSinceEpoch());
        precision.append({x, 100.0 * s.aciertos / std::max(1, s.respuestas)});
        mediana.append({x, s.mediana_segundos});
        maximo = std::max(maximo, s.mediana_segundos);
    }
    m_precision->replace(precision);
    m_mediana->replace(mediana);
    if (!m_sesiones.isEmpty()) {
        const QDateTime desde = m_sesiones.front().inicio;
        const QDateTime hasta = m_sesiones.back().inicio;
        m_eje_tiempo->setRange(desde.addSecs(-3600), hasta.addSecs(3600));
    }
    m_eje_segundos->setRange(0, maximo * 1.1);
}

void PanelProgreso::pintar_tabla()
{
    m_tabla->setHorizontalHeaderLabels(
        {texto("Orden de magnitud", "Order of magnitude"), texto("Respuestas", "Answers"),
         texto("Precisión", "Precision"), texto("Mediana (s)", "Median (s)"),
         texto("Última práctica", "Last practised")});
    m_tabla->setRowCount(int(m_ordenes.size()));
    for (int fila = 0; fila < m_ordenes.size(); ++fila) {
        const FilaOrden &f = m_ordenes.at(fila);
        QString mediana = QString::number(f.mediana_segundos, 'f', 1);
        if (m_idioma == Idioma::ES)
            mediana.replace(u'.', u',');
        const QStringList celdas{
            nombre_orden(f.orden, m_idioma), QString::number(f.respuestas),
            QStringLiteral("%1 %").arg(precision(f.aciertos, f.respuestas)), mediana,
            f.ultima.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
        for (int columna = 0; columna < celdas.size(); ++columna)
            m_tabla->setItem(fila, columna, new QTableWidgetItem(celdas.at(columna)));
    }
}

void PanelProgreso::pintar_errores()
{
    m_lista_errores->clear();
    for (const ErrorFrecuente &e : m_errores) {
        const QString veces = e.veces == 1 ? texto("1 vez", "once")
                                           : texto("%1 veces", "%1 times").arg(e.veces);
        const QString era = agrupar_cifras(e.ejemplo.esperada, m_idioma);
        const QString escrita = e.ejemplo.escrita.trimmed();
        const QString ejemplo
            = escrita.isEmpty()
                  ? texto("Ejemplo: era %1, no escribiste nada", "Example: it was %1, you wrote nothing")
                        .arg(era)
                  : texto("Ejemplo: era %1, escribiste %2", "Example: it was %1, you wrote %2")
                        .arg(era, escrita);
        m_lista_errores->addItem(
            QStringLiteral("%1: %2. %3").arg(nombre_tipo_error(e.tipo, m_idioma), veces, ejemplo));
    }
}
