#pragma once

#include "numwords/numero_a_letras.h"
#include "quiz/historial.h"
#include "quiz/vista_progreso.h"

#include <QBrush>
#include <QPen>

class QCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QValueAxis;

// The "Progreso" tab: the pupil's precision and median answer time per
// session on two small charts (all orders or one; the last 30 sessions or
// all), the sessions in a table where a session can be hidden from the
// charts and the tables and shown again, a table per order of magnitude, the
// most frequent kinds of error with an example each, and the CSV export for
// the teacher. The charts and tables take the high-contrast colours when they
// are on. It shows what the history holds and keeps nothing of its own but
// what it last read.
class PanelProgreso : public VistaProgreso
{
    Q_OBJECT

public:
    explicit PanelProgreso(Historial &historial, QWidget *padre = nullptr);

    void fijar_alumno(const QString &alumno) override;
    // Reads the history again (at the end of a session).
    void refrescar();
    void fijar_elector_archivo(ElectorArchivo elector) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // What the light chart gives a chart and its axes, kept to be put back
    // when high contrast goes off.
    struct AspectoEje {
        QBrush rotulos;
        QBrush titulo;
        QPen linea;
        QPen rejilla;
    };
    // One small chart: a metric per session against the sessions' numbers.
    struct Grafico {
        QChart *chart;
        QChartView *vista;
        QLineSeries *serie;
        QCategoryAxis *eje_sesiones;
        QValueAxis *eje_valor;
        QBrush fondo;
        QBrush titulo;
        AspectoEje ejes[2];
    };
    Grafico crear_grafico(const char *nombre);

    void cbOrdenChange();
    void cbSesionesChange();
    void btExportarClick();
    void btOcultarSesionClick();
    void leer_puntos();
    void pintar();
    void pintar_graficos();
    void pintar_grafico(Grafico &g, const QList<QPointF> &puntos, double maximo);
    void pintar_sesiones();
    void pintar_boton_ocultar();
    void pintar_tabla();
    void pintar_errores();
    void aplicar_colores();
    // The sessions the charts and the sessions table cover: the last 30 or all.
    QList<FilaSesion> sesiones_mostradas() const;
    const FilaSesion *sesion_elegida() const;

    Historial &m_historial;
    QString m_alumno;
    ElectorArchivo m_elector;

    // What the history held at the last refresh.
    qint64 m_total = 0;
    QList<FilaOrden> m_ordenes;
    QList<FilaSesion> m_sesiones;
    QList<PuntoSesion> m_puntos; // the sessions not hidden, for the order chosen
    QList<ErrorFrecuente> m_errores;

    QLabel *m_sin_respuestas;
    QWidget *m_contenido;
    QComboBox *m_cbOrden;
    QComboBox *m_cbSesiones;
    QPushButton *m_btExportar;
    Grafico m_precision;
    Grafico m_mediana;
    QTabWidget *m_secciones;
    QTableWidget *m_tabla_sesiones;
    QPushButton *m_btOcultarSesion;
    QTableWidget *m_tabla;
    QListWidget *m_lista_errores;
    QLabel *m_total_texto;
};
