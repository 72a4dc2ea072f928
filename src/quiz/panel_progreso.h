#pragma once

#include "numwords/numero_a_letras.h"
#include "quiz/historial.h"
#include "quiz/vista_progreso.h"


class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QTableWidget;
class QValueAxis;

// The "Progreso" tab: the pupil's precision and median answer time per
// session over time (all orders or one), a table per order of magnitude that
// a screen reader can read, the most frequent kinds of error with an
// example each, and the CSV export for the teacher. It shows what the
// history holds and keeps nothing of its own but what it last read.
class PanelProgreso : public VistaProgreso
{
    Q_OBJECT

public:
    explicit PanelProgreso(Historial &historial, QWidget *padre = nullptr);

    void fijar_alumno(const QString &alumno) override;
    void fijar_idioma(numwords::Idioma idioma) override;
    // Reads the history again (at the end of a session).
    void refrescar();
    void fijar_elector_archivo(ElectorArchivo elector) override;

private:
    void cbOrdenChange();
    void btExportarClick();
    void pintar();
    void pintar_grafico();
    void pintar_tabla();
    void pintar_errores();
    QString texto(const char *es, const char *en) const;

    Historial &m_historial;
    QString m_alumno;
    numwords::Idioma m_idioma = numwords::Idioma::ES;
    ElectorArchivo m_elector;

    // What the history held at the last refresh.
    qint64 m_total = 0;
    QList<FilaOrden> m_ordenes;
    QList<PuntoSesion> m_sesiones;
    QList<ErrorFrecuente> m_errores;

    QLabel *m_sin_respuestas;
    QWidget *m_contenido;
    QComboBox *m_cbOrden;
    QChart *m_grafico;
    QChartView *m_vista_grafico;
    QLineSeries *m_precision;
    QLineSeries *m_mediana;
    QDateTimeAxis *m_eje_tiempo;
    QValueAxis *m_eje_precision;
    QValueAxis *m_eje_segundos;
    QTableWidget *m_tabla;
    QLabel *m_total_texto;
    QLabel *m_titulo_errores;
    QListWidget *m_lista_errores;
    QPushButton *m_btExportar;
};
