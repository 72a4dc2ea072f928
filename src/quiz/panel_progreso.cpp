/*
 * Shows a pupil's progress as two charts, a table of sessions, a table of orders and a list of
 * errors, and lets sessions be hidden and the history exported. refrescar reads the history into
 * member lists, and the pintar methods draw from those lists, so a change of language or width
 * needs no new read. Only the charts' points depend on the chosen order, and leer_puntos reads
 * them separately. The chosen order must be settled before the points are read, and both before
 * painting. Rows, points and labels are tied together by the session's number.
 */
#include "quiz/panel_progreso.h"

#include "core/alto_contraste.h"
#include "core/dialogo_guardar.h"
#include "core/dialogos.h"
#include "core/formato_numeros.h"
#include "core/traduccion.h"
#include "quiz/estadisticas.h"
#include "quiz/exportacion_csv.h"
#include "quiz/nombre_orden.h"
#include "quiz/tipo_error.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>


namespace {

// The limit refrescar passes to the history, so the list of errors has no more lines than this.
constexpr int errores_mostrados = 5;
// Stored as the data of the first item of m_cbSesiones. The item's text, set in pintar, spells out
// the 30 as well, so the two must change together.
constexpr int sesiones_por_omision = 30;
// At most this many sessions are named under a chart, so their labels never
// run into each other; the rest are points between them.
constexpr int rotulos_por_grafico = 5;

// How many session labels fit side by side under a chart view that wide:
// each label is a date and a time, with room between them; the value axis
// and the margins take about 60 pixels.
int rotulos_que_caben(const QCategoryAxis &eje, int ancho_vista)
{
    const int rotulo = QFontMetrics(eje.labelsFont()).horizontalAdvance(QStringLiteral("00/00 00:00")) + 24;
    // With labels 90 pixels wide, a view of 500 gives 440 / 90, so 4. A very narrow view still
    // gets 1, which keeps the division in pintar_graficos valid.
    return std::clamp((ancho_vista - 60) / rotulo, 1, rotulos_por_grafico);
}

// The chooser used unless fijar_elector_archivo puts another in its place. btExportarClick takes
// an empty path from either as a cancelled export.
QString elegir_archivo_real(QWidget *padre, const QString &titulo, const QString &sugerido)
{
    return pedir_archivo_para_guardar(padre, titulo, sugerido, QStringLiteral("CSV (*.csv)"));
}

// A fixed pattern with the year first, the same in every language of the window.
QString texto_fecha(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The row must exist already, so callers set the row count first. The table owns the new items and
// deletes the ones they replace. A null font or colour leaves the table's own.
void poner_fila(QTableWidget *tabla, int fila, const QStringList &celdas, const QFont *fuente = nullptr,
                const QBrush *color = nullptr)
{
    for (int columna = 0; columna < celdas.size(); ++columna) {
        auto *celda = new QTableWidgetItem(celdas.at(columna));
        if (fuente)
            celda->setFont(*fuente);
        if (color)
            celda->setForeground(*color);
        tabla->setItem(fila, columna, celda);
    }
}

// Wide enough for its longest item and the arrow, in any style: a style
// sheet's frame (high contrast) leaves the text less room than the plain style.
void ancho_para_el_texto(QComboBox *combo)
{
    int texto = 0;
    for (int i = 0; i < combo->count(); ++i)
        texto = std::max(texto, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    // The scroll bar's width stands in for the arrow's, as it follows the style; 24 pixels more
    // leave room for the frame. Call this again whenever the items' texts change, as pintar does.
    combo->setMinimumWidth(texto + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
}

QTableWidget *crear_tabla(int columnas, const char *nombre, QWidget *padre)
{
    auto *tabla = new QTableWidget(0, columnas, padre);
    tabla->setObjectName(QLatin1String(nombre));
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: sesion_elegida can then take the row of the first selected cell
    // as the session chosen.
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows move between the cells; Tab leaves the table, so the
    // controls after it are reached by keyboard.
    tabla->setTabKeyNavigation(false);
    tabla->verticalHeader()->hide();
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tabla;
}

} // namespace

// Members are built in the order the class declares them, so m_contenido must come before the
// charts, which crear_grafico parents to it, and m_secciones before the tables and the button it
// holds. The texts stay empty here; pintar fills them, and fills them again when the language
// changes.
PanelProgreso::PanelProgreso(Historial &historial, QWidget *padre)
    : VistaProgreso(padre)
    , m_historial(historial)
    , m_elector(elegir_archivo_real)
    , m_sin_respuestas(new QLabel(this))
    , m_contenido(new QWidget(this))
    , m_cbOrden(new QComboBox(m_contenido))
    , m_cbSesiones(new QComboBox(m_contenido))
    , m_btExportar(new QPushButton(m_contenido))
    , m_precision(crear_grafico("graficoPrecision"))
    , m_mediana(crear_grafico("graficoMediana"))
    , m_secciones(new QTabWidget(m_contenido))
    , m_tabla_sesiones(crear_tabla(8, "tablaSesiones", m_secciones))
    , m_btOcultarSesion(new QPushButton(m_secciones))
    , m_tabla(crear_tabla(5, "tabla", m_secciones))
    , m_lista_errores(new QListWidget(m_secciones))
    , m_total_texto(new QLabel(m_contenido))
{
    m_sin_respuestas->setObjectName(QStringLiteral("lSinRespuestas"));
    m_cbOrden->setObjectName(QStringLiteral("cbOrden"));
    m_cbSesiones->setObjectName(QStringLiteral("cbSesiones"));
    m_btExportar->setObjectName(QStringLiteral("btExportar"));
    m_secciones->setObjectName(QStringLiteral("seccionesProgreso"));
    m_btOcultarSesion->setObjectName(QStringLiteral("btOcultarSesion"));
    m_total_texto->setObjectName(QStringLiteral("lTotal"));
    m_lista_errores->setObjectName(QStringLiteral("listaErrores"));
    m_lista_errores->setWordWrap(true);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(m_cbOrden);
    arriba->addWidget(m_cbSesiones);
    arriba->addStretch();
    arriba->addWidget(m_btExportar);
    auto *graficos = new QHBoxLayout;
    graficos->addWidget(m_precision.vista);
    graficos->addWidget(m_mediana.vista);

    auto *pagina_sesiones = new QWidget(m_secciones);
    auto *sesiones = new QVBoxLayout(pagina_sesiones);
    sesiones->addWidget(m_tabla_sesiones);
    auto *boton = new QHBoxLayout;
    boton->addWidget(m_btOcultarSesion);
    boton->addStretch();
    sesiones->addLayout(boton);
    // The order of these three tabs is fixed: pintar names them by index 0, 1 and 2.
    m_secciones->addTab(pagina_sesiones, QString());
    m_secciones->addTab(m_tabla, QString());
    m_secciones->addTab(m_lista_errores, QString());

    auto *contenido = new QVBoxLayout(m_contenido);
    contenido->setContentsMargins(0, 0, 0, 0);
    contenido->addLayout(arriba);
    // The charts and the tabs share the spare height 4 to 5.
    contenido->addLayout(graficos, 4);
    contenido->addWidget(m_secciones, 5);
    contenido->addWidget(m_total_texto);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_sin_respuestas);
    todo->addWidget(m_contenido);

    // Each item's data is the number of sessions to show, and 0 means all of them. Both items go
    // in before the signals are connected, since adding the first one changes the current index
    // and would start a repaint.
    m_cbSesiones->addItem(QString(), sesiones_por_omision);
    m_cbSesiones->addItem(QString(), 0);
    connect(m_cbOrden, &QComboBox::currentIndexChanged, this,
            [this] { proteger(this, [this] { cbOrdenChange(); }); });
    connect(m_cbSesiones, &QComboBox::currentIndexChanged, this,
            [this] { proteger(this, [this] { cbSesionesChange(); }); });
    connect(m_btExportar, &QPushButton::clicked, this,
            [this] { proteger(this, [this] { btExportarClick(); }); });
    connect(m_btOcultarSesion, &QPushButton::clicked, this,
            [this] { proteger(this, [this] { btOcultarSesionClick(); }); });
    // Covers a selection that is cleared as well as a new one. pintar_sesiones blocks this signal
    // while it fills the table and updates the button itself.
    connect(m_tabla_sesiones, &QTableWidget::itemSelectionChanged, this,
            [this] { pintar_boton_ocultar(); });
    // No pupil is set yet, so the list of sessions is empty and the label for no answers shows
    // until fijar_alumno brings data.
    pintar();
    aplicar_colores();
}

// Builds one chart with its line and two axes and notes its original look. The view takes
// ownership of the chart, and the chart of the series and axes, so the pointers in the result own
// nothing.
PanelProgreso::Grafico PanelProgreso::crear_grafico(const char *nombre)
{
    Grafico g{new QChart, nullptr, new QLineSeries, new QCategoryAxis, new QValueAxis, {}, {}, {}};
    g.vista = new QChartView(g.chart, m_contenido);
    g.vista->setObjectName(QLatin1String(nombre));
    g.vista->setRenderHint(QPainter::Antialiasing);
    g.vista->setMinimumHeight(170);
    // Lets eventFilter see when this view is shown or resized, which decides how many sessions can
    // be named under it.
    g.vista->installEventFilter(this);
    // A picture of the sessions table, which the keyboard and screen readers reach.
    g.vista->setFocusPolicy(Qt::NoFocus);
    g.vista->viewport()->setFocusPolicy(Qt::NoFocus);
    g.chart->legend()->hide();
    g.chart->setMargins(QMargins(4, 4, 4, 4));
    // Each session is a marked point: a pupil with one session sees it too,
    // not an empty chart (a line needs two points).
    g.serie->setPointsVisible(true);
    g.chart->addSeries(g.serie);
    // Puts each label at the end value of its category, which pintar_graficos sets to the
    // session's number, so the name stands right under its point.
    g.eje_sesiones->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Labels are kept whole; rotulos_que_caben limits how many there are instead.
    g.eje_sesiones->setTruncateLabels(false);
    g.chart->addAxis(g.eje_sesiones, Qt::AlignBottom);
    g.chart->addAxis(g.eje_valor, Qt::AlignLeft);
    // An axis can be attached to a series only once both belong to the same chart, hence after
    // addSeries and addAxis.
    g.serie->attachAxis(g.eje_sesiones);
    g.serie->attachAxis(g.eje_valor);
    // The ticks' figures follow the language given to the chart.
    g.chart->setLocalizeNumbers(true);
    // Kept before any high contrast is applied, because aplicar_colores goes back to these brushes
    // and pens when it is turned off.
    g.fondo = g.chart->backgroundBrush();
    g.titulo = g.chart->titleBrush();
    const QAbstractAxis *ejes[] = {g.eje_sesiones, g.eje_valor};
    for (int i = 0; i < 2; ++i)
        g.ejes[i] = {ejes[i]->labelsBrush(), ejes[i]->titleBrush(), ejes[i]->linePen(), ejes[i]->gridLinePen()};
    return g;
}

void PanelProgreso::fijar_alumno(const QString &alumno)
{
    m_alumno = alumno;
    refrescar();
}

void PanelProgreso::fijar_elector_archivo(ElectorArchivo elector)
{
    // An empty function brings back the real dialog, so m_elector can be called without a check.
    m_elector = elector ? std::move(elector) : ElectorArchivo(elegir_archivo_real);
}

bool PanelProgreso::eventFilter(QObject *objeto, QEvent *evento)
{
    // A chart shown, or made wider or narrower, names as many sessions as fit.
    const bool ancho_nuevo = evento->type() == QEvent::Resize || evento->type() == QEvent::Show;
    // Either view redraws both charts; each then works out its labels from its own width.
    if (ancho_nuevo && (objeto == m_precision.vista || objeto == m_mediana.vista))
        pintar_graficos();
    return VistaProgreso::eventFilter(objeto, evento);
}

void PanelProgreso::changeEvent(QEvent *evento)
{
    // The high-contrast layer is a style sheet: putting it on or off
    // polishes every widget again.
    if (evento->type() == QEvent::StyleChange)
        aplicar_colores();
    // The lists already read are painted again with the new texts; the history is not asked.
    if (evento->type() == QEvent::LanguageChange)
        pintar();
    VistaProgreso::changeEvent(evento);
}

// Call this after the history changes. The order of steps matters: the lists first, then a check
// that the chosen order is still among them, then the points for that order, then the painting.
void PanelProgreso::refrescar()
{
    m_total = m_historial.total_respuestas(m_alumno);
    m_ordenes = m_historial.por_orden(m_alumno);
    m_sesiones = m_historial.sesiones(m_alumno);
    m_errores = m_historial.errores_frecuentes(m_alumno, errores_mostrados);
    const QVariant elegido = m_cbOrden->currentData();
    // An order drops out when, say, its only session has just been hidden. The item for all orders
    // has no data, so it matches nothing here and index 0 is simply set again.
    const bool sigue = std::any_of(m_ordenes.begin(), m_ordenes.end(),
                                   [&](const FilaOrden &f) { return QVariant(f.orden) == elegido; });
    if (!sigue) {
        // Without the blocker, moving the index would run cbOrdenChange and draw the old combo's
        // choice halfway through the refresh.
        const QSignalBlocker bloqueo(m_cbOrden);
        m_cbOrden->setCurrentIndex(0);
    }
    leer_puntos();
    pintar();
}

void PanelProgreso::leer_puntos()
{
    // The first item carries no data, so its variant is invalid and becomes nullopt, which asks
    // for all orders. The others carry the order's index.
    const QVariant orden = m_cbOrden->currentData();
    m_puntos = m_historial.por_sesion(m_alumno, orden.isValid() ? std::optional<int>(orden.toInt())
                                                                : std::nullopt);
}

void PanelProgreso::cbOrdenChange()
{
    // The tables and the list of errors do not depend on the chosen order, so only the charts are
    // drawn again.
    leer_puntos();
    pintar_graficos();
}

void PanelProgreso::cbSesionesChange()
{
    // The points already cover every session, so a longer or shorter span needs no new read.
    pintar_graficos();
    pintar_sesiones();
}

void PanelProgreso::btExportarClick()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString ruta = m_elector(this, tr("Exportar el historial"),
                                   QDir(carpeta).filePath(tr("historial.csv")));
    // An empty path means the pupil closed the dialog without choosing.
    if (ruta.isEmpty())
        return;
    // The result is the text of an error, empty when the file was written.
    const QString error = exportar_csv(m_historial, m_alumno, ruta);
    if (!error.isEmpty())
        mostrar_mensaje(this, error);
}

// Hides the session chosen in the table, or shows it again: the same button
// undoes what it did, and the session stays chosen.
void PanelProgreso::btOcultarSesionClick()
{
    const FilaSesion *elegida = sesion_elegida();
    // A row without a session id has nothing that could be marked as hidden. pintar_boton_ocultar
    // disables the button for it too.
    if (!elegida || !elegida->sesion)
        return;
    // Copied now because refrescar replaces m_sesiones, and `elegida` points into it.
    const int numero = elegida->numero;
    if (!m_historial.ocultar_sesion(*elegida->sesion, !elegida->oculta)) {
        // The history gives its first failure once, so a later one leaves the table as it was with
        // no message.
        if (const QString aviso = m_historial.tomar_aviso(); !aviso.isEmpty())
            mostrar_mensaje(this, aviso);
        return;
    }
    refrescar();
    // Looked up by number, as the row may have moved when the table was filled again.
    for (int fila = 0; fila < m_tabla_sesiones->rowCount(); ++fila) {
        if (m_tabla_sesiones->item(fila, 0)->data(Qt::UserRole).toInt() == numero)
            m_tabla_sesiones->selectRow(fila);
    }
}

// The latest sessions, oldest first: of 45 with a limit of 30, mid(15) drops the first 15. Hidden
// sessions count toward the limit, so a chart may show fewer points than sessions asked for.
QList<FilaSesion> PanelProgreso::sesiones_mostradas() const
{
    const int cuantas = m_cbSesiones->currentData().toInt();
    if (cuantas <= 0 || m_sesiones.size() <= cuantas)
        return m_sesiones;
    return m_sesiones.mid(m_sesiones.size() - cuantas);
}

// The pointer leads into m_sesiones and holds until the next refrescar. It is null when no row is
// selected or the number is no longer in the list.
const FilaSesion *PanelProgreso::sesion_elegida() const
{
    const QList<QTableWidgetItem *> elegidas = m_tabla_sesiones->selectedItems();
    if (elegidas.isEmpty())
        return nullptr;
    // The number sits in the first cell of the row, where pintar_sesiones puts it, whichever cell
    // was selected.
    const int numero = m_tabla_sesiones->item(elegidas.first()->row(), 0)->data(Qt::UserRole).toInt();
    const auto f = std::find_if(m_sesiones.begin(), m_sesiones.end(),
                                [numero](const FilaSesion &s) { return s.numero == numero; });
    return f == m_sesiones.end() ? nullptr : &*f;
}

// Sets every text that depends on the language and draws everything from the lists in memory. It
// can run at any time, even before a pupil is set.
void PanelProgreso::pintar()
{
    m_sin_respuestas->setText(tr("Sin respuestas todavía"));
    // Hidden sessions are in this list too, so a pupil who has hidden them all still gets the
    // table and can show them again.
    m_sin_respuestas->setVisible(m_sesiones.isEmpty());
    m_contenido->setVisible(!m_sesiones.isEmpty());

    m_cbOrden->setAccessibleName(
        tr("Orden de magnitud de los gráficos"));
    m_cbSesiones->setAccessibleName(tr("Sesiones de los gráficos"));
    m_cbSesiones->setItemText(0, tr("Últimas 30 sesiones"));
    m_cbSesiones->setItemText(1, tr("Todas las sesiones"));
    m_precision.vista->setAccessibleName(tr("Gráfico de precisión por sesión"));
    m_mediana.vista->setAccessibleName(tr("Gráfico de la mediana del tiempo por sesión"));
    m_secciones->setAccessibleName(tr("Detalles del progreso"));
    m_secciones->setTabText(0, tr("Sesiones"));
    m_secciones->setTabText(1, tr("Por orden de magnitud"));
    m_secciones->setTabText(2, tr("Errores más frecuentes"));
    m_tabla_sesiones->setAccessibleName(tr("Sesiones"));
    m_tabla->setAccessibleName(
        tr("Progreso por orden de magnitud"));
    m_lista_errores->setAccessibleName(tr("Errores más frecuentes"));
    m_btExportar->setText(tr("Exportar CSV…"));
    m_total_texto->setText(tr("Total de respuestas: %1").arg(m_total));

    // The combo offers the orders practised; its choice stays through a refresh.
    const QVariant elegido = m_cbOrden->currentData();
    // Clearing and filling the combo changes its index several times; unblocked, each change would
    // read the points again. The choice is taken just above, before clear() loses it.
    const QSignalBlocker bloqueo(m_cbOrden);
    m_cbOrden->clear();
    m_cbOrden->addItem(tr("Todos los órdenes"));
    for (const FilaOrden &f : m_ordenes)
        m_cbOrden->addItem(nombre_orden(f.orden, numwords::idioma), f.orden);
    // findData gives -1 for an order that is gone, and max turns that into 0, all orders.
    m_cbOrden->setCurrentIndex(std::max(0, m_cbOrden->findData(elegido)));
    ancho_para_el_texto(m_cbOrden);
    ancho_para_el_texto(m_cbSesiones);

    pintar_graficos();
    pintar_sesiones();
    pintar_tabla();
    pintar_errores();
}

// x is the session's number: a hidden session leaves a gap.
void PanelProgreso::pintar_graficos()
{
    const QList<FilaSesion> mostradas = sesiones_mostradas();
    // Holds pointers into m_puntos, which must not change while the map is in use.
    std::map<qint64, const PuntoSesion *> por_id;
    for (const PuntoSesion &p : m_puntos)
        por_id[p.sesion] = &p;
    QList<QPointF> precision;
    QList<QPointF> mediana;
    // Starts at 1 so that the time axis has some height even with no points or very quick answers:
    // its top is then 1.2 seconds.
    double mas_lenta = 1;
    for (const FilaSesion &s : mostradas) {
        const auto p = por_id.find(s.sesion.value_or(0));
        // With one order chosen, a session without answers of that order has no point either, but
        // it keeps its place on the axis.
        if (s.oculta || p == por_id.end())
            continue;
        const PuntoSesion &punto = *p->second;
        // The percentage for 7 right out of 8 is 87.5; max keeps a count of zero from dividing by
        // zero.
        precision.append({double(s.numero), 100.0 * punto.aciertos / std::max(1, punto.respuestas)});
        mediana.append({double(s.numero), punto.mediana_segundos});
        mas_lenta = std::max(mas_lenta, punto.mediana_segundos);
    }

    // The sessions named under the charts: evenly spread, as many as fit
    // without touching, the last always.
    const qsizetype n = mostradas.size();
    for (const Grafico *g : {&m_precision, &m_mediana}) {
        QCategoryAxis *eje = g->eje_sesiones;
        // Not shown yet, the view has no width of its own: it is named again
        // when it is shown.
        const int rotulos = g->vista->isVisible() ? rotulos_que_caben(*eje, g->vista->width())
                                                  : rotulos_por_grafico;
        // Rounded up, so there are never more labels than fit. With 30 sessions and room for 5 the
        // step is 6, and counting back from the last names indexes 29, 23, 17, 11 and 5.
        const qsizetype paso = std::max<qsizetype>(1, (n + rotulos - 1) / rotulos);
        // The labels are removed before the new start value is set, because that value applies to
        // the first category added afterwards. The loop runs over a copy of the list, so removing
        // is harmless to it.
        for (const QString &rotulo : eje->categoriesLabels())
            eje->remove(rotulo);
        eje->setTitleText(tr("Sesión"));
        // The front and back of the list are read below, which an empty list does not have.
        if (n == 0)
            continue;
        eje->setStartValue(mostradas.front().numero - 0.5);
        for (qsizetype i = 0; i < n; ++i) {
            if ((n - 1 - i) % paso != 0)
                continue;
            const FilaSesion &s = mostradas.at(i);
            // The axis refuses a label it already has; the number keeps two sessions begun in the
            // same minute apart.
            eje->append(QStringLiteral("%1<br>%2").arg(s.numero).arg(
                            s.inicio.toString(QStringLiteral("dd/MM HH:mm"))),
                        s.numero);
        }
        // Half a step on each side keeps the end points off the edges, and gives a single session
        // a range: number 1 runs from 0.5 to 1.5.
        eje->setRange(mostradas.front().numero - 0.5, mostradas.back().numero + 0.5);
    }

    m_precision.chart->setTitle(tr("Precisión por sesión (%)"));
    m_mediana.chart->setTitle(tr("Mediana del tiempo de respuesta (s)"));
    m_precision.eje_valor->setLabelFormat(QStringLiteral("%.0f"));
    m_mediana.eje_valor->setLabelFormat(QStringLiteral("%.1f"));
    pintar_grafico(m_precision, precision, 100);
    // Leaves 15% above the slowest session and rounds up to a tenth: 8.2 seconds gives 9.43, so
    // the axis ends at 9.5.
    pintar_grafico(m_mediana, mediana, std::ceil(mas_lenta * 1.15 * 10) / 10);
}

void PanelProgreso::pintar_grafico(Grafico &g, const QList<QPointF> &puntos, double maximo)
{
    // The ticks' figures take the decimal sign of the number words' language.
    g.chart->setLocale(QLocale(codigo_idioma(numwords::idioma)));
    // Swaps all points in one step, so the chart is not redrawn point by point.
    g.serie->replace(puntos);
    g.eje_valor->setRange(0, maximo);
}

void PanelProgreso::pintar_sesiones()
{
    // Read from the rows still in the table, so it has to come before clearContents. 0 stands for
    // no session chosen.
    const int elegida = sesion_elegida() ? sesion_elegida()->numero : 0;
    m_tabla_sesiones->setHorizontalHeaderLabels(
        {tr("N.º"), tr("Fecha y hora"), tr("Modo"),
         tr("Orden de magnitud"), tr("Respuestas"),
         tr("Precisión"), tr("Mediana (s)"), tr("Estado")});
    // The newest first: the session to hide is usually the last one.
    QList<FilaSesion> filas = sesiones_mostradas();
    std::reverse(filas.begin(), filas.end());
    // Emptying the table and selecting the row again would each report a new selection. The button
    // is brought up to date once, at the end.
    const QSignalBlocker bloqueo(m_tabla_sesiones);
    m_tabla_sesiones->clearContents();
    m_tabla_sesiones->setRowCount(int(filas.size()));
    QFont cursiva = m_tabla_sesiones->font();
    cursiva.setItalic(true);
    // Dark enough for 4.5:1 on white.
    const QBrush gris(QColor(0x55, 0x55, 0x55));
    for (int fila = 0; fila < filas.size(); ++fila) {
        const FilaSesion &s = filas.at(fila);
        QStringList ordenes;
        for (const int o : s.ordenes)
            ordenes << nombre_orden(o, numwords::idioma);
        // A hidden session is told apart by italics and by the word in the last column as well as
        // by its grey, so colour is not the only sign.
        poner_fila(m_tabla_sesiones, fila,
                   {QString::number(s.numero), texto_fecha(s.inicio),
                    s.modo == ModoSesion::Juego ? tr("Juego") : tr("Práctica"),
                    ordenes.join(QStringLiteral(", ")), QString::number(s.respuestas),
                    QStringLiteral("%1 %").arg(precision(s.aciertos, s.respuestas)),
                    numero_en_idioma(s.mediana_segundos, 1, numwords::idioma),
                    s.oculta ? tr("Oculta") : QString()},
                   s.oculta ? &cursiva : nullptr, s.oculta ? &gris : nullptr);
        // The link from a row back to its session: sesion_elegida and btOcultarSesionClick read it
        // from this cell.
        m_tabla_sesiones->item(fila, 0)->setData(Qt::UserRole, s.numero);
        if (s.numero == elegida)
            m_tabla_sesiones->selectRow(fila);
    }
    pintar_boton_ocultar();
}

// The label says what a click would do: show a hidden session, hide any other. With no row chosen,
// or a session without an id, the button is disabled.
void PanelProgreso::pintar_boton_ocultar()
{
    const FilaSesion *s = sesion_elegida();
    const bool oculta = s && s->oculta;
    m_btOcultarSesion->setText(oculta ? tr("Mostrar sesión")
                                      : tr("Ocultar sesión"));
    m_btOcultarSesion->setEnabled(s && s->sesion);
}

void PanelProgreso::pintar_tabla()
{
    m_tabla->setHorizontalHeaderLabels(
        {tr("Orden de magnitud"), tr("Respuestas"),
         tr("Precisión"), tr("Mediana (s)"),
         tr("Última práctica")});
    // Rows left from the last painting keep their cells until poner_fila replaces them; there is
    // one row for each order practised.
    m_tabla->setRowCount(int(m_ordenes.size()));
    for (int fila = 0; fila < m_ordenes.size(); ++fila) {
        const FilaOrden &f = m_ordenes.at(fila);
        poner_fila(m_tabla, fila,
                   {nombre_orden(f.orden, numwords::idioma), QString::number(f.respuestas),
                    QStringLiteral("%1 %").arg(precision(f.aciertos, f.respuestas)),
                    numero_en_idioma(f.mediana_segundos, 1, numwords::idioma), texto_fecha(f.ultima)});
    }
}

void PanelProgreso::pintar_errores()
{
    m_lista_errores->clear();
    for (const ErrorFrecuente &e : m_errores) {
        // %n picks the singular or plural form from the translation for this count.
        const QString veces = tr("%n veces", nullptr, e.veces);
        // The figures as they were asked, with that answer's decimal sign.
        const QString era = agrupar_cifras(e.ejemplo.esperada, e.ejemplo.idioma);
        // An answer of nothing but spaces counts as nothing written.
        const QString escrita = e.ejemplo.escrita.trimmed();
        // Both figures go into one call of arg, here and in the line below, so a percent sign and
        // digit typed by the pupil are not taken for a place to fill.
        const QString ejemplo
            = escrita.isEmpty()
                  ? tr("Ejemplo: era %1, no escribiste nada")
                        .arg(era)
                  : tr("Ejemplo: era %1, escribiste %2")
                        .arg(era, escrita);
        m_lista_errores->addItem(
            QStringLiteral("%1: %2. %3").arg(nombre_tipo_error(e.tipo), veces, ejemplo));
    }
}

// The designed look is Qt's light chart; high contrast is black on white
// with thick dark lines, as the layer gives every other control.
void PanelProgreso::aplicar_colores()
{
    // Asked afresh on each call, so the same code puts the contrast on and takes it off again.
    const bool contraste = alto_contraste_activo();
    const QColor negro(Qt::black);
    for (Grafico *g : {&m_precision, &m_mediana}) {
        const bool de_precision = g == &m_precision;
        const QColor linea = contraste ? (de_precision ? QColor(0x0b, 0x2f, 0x55) : QColor(0xa0, 0, 0))
                                       : (de_precision ? QColor(0x2a, 0x6e, 0xbb) : QColor(0xc0, 0x50, 0));
        g->serie->setPen(QPen(linea, contraste ? 3 : 2));
        g->serie->setColor(linea);
        g->serie->setMarkerSize(contraste ? 9 : 7);
        // Without contrast the brush noted by crear_grafico comes back, and likewise for the title
        // and the axes below.
        g->chart->setBackgroundBrush(contraste ? QBrush(Qt::white) : g->fondo);
        g->chart->setTitleBrush(contraste ? QBrush(negro) : g->titulo);
        // The same order as in crear_grafico, sessions then values, since g->ejes is read by the
        // same index.
        QAbstractAxis *ejes[] = {g->eje_sesiones, g->eje_valor};
        for (int i = 0; i < 2; ++i) {
            const AspectoEje &diseno = g->ejes[i];
            ejes[i]->setLabelsBrush(contraste ? QBrush(negro) : diseno.rotulos);
            ejes[i]->setTitleBrush(contraste ? QBrush(negro) : diseno.titulo);
            ejes[i]->setLinePen(contraste ? QPen(negro) : diseno.linea);
            ejes[i]->setGridLinePen(contraste ? QPen(QColor(0x55, 0x55, 0x55)) : diseno.rejilla);
        }
    }
}
