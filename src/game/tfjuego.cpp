#include "game/tfjuego.h"

#include "ui_tfjuego.h"

#include "core/dialogos.h"
#include "core/escala_diseno.h"
#include "core/fuentes_diseno.h"

#include <QFont>

namespace {

// Each position step slides the strip this far left (350 at design size).
constexpr int paso_tira = static_cast<int>(350 * escala_diseno);

// A design font, or the stand-in the machine has, at its design height.
QFont letra(FuenteDiseno fuente, int alto_diseno, bool negrita)
{
    QFont f(familia_diseno(fuente));
    f.setPixelSize(qRound(alto_diseno * escala_diseno));
    f.setBold(negrita);
    return f;
}

QFont letra_titulo(int alto_diseno)
{
    return letra(FuenteDiseno::Magneto, alto_diseno, true);
}

QFont letra_cifras(int alto_diseno)
{
    return letra(FuenteDiseno::BerlinSansFBDemi, alto_diseno, true);
}

} // namespace

TFjuego::TFjuego(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TFjuego>())
{
    ui->setupUi(this);
    // The labels show texts loaded from a pupil's file: as text, never markup.
    for (QLabel *etiqueta : findChildren<QLabel *>())
        etiqueta->setTextFormat(Qt::PlainText);
    setFont(letra(FuenteDiseno::Tahoma, 14, false));
    setFixedSize(size());
    ui->tb->setVisible(false);

    ui->Label9->setFont(letra_titulo(28));
    ui->Label3->setFont(letra_titulo(23));
    const QList<QLabel *> de_20 = {ui->Label7, ui->Label1, ui->lc, ui->Label6, ui->lg, ui->Label8,
                                   ui->lpa, ui->Label5, ui->le, ui->Label10, ui->lpe, ui->Label12,
                                   ui->Label4, ui->lstatus, ui->Label2, ui->lr};
    for (QLabel *etiqueta : de_20)
        etiqueta->setFont(letra_cifras(20));
    ui->vm->setFont(letra_cifras(22));
    ui->lt->setFont(letra_cifras(23));

    m_etiquetas = {ui->vm, ui->lc, ui->lg, ui->lpa, ui->le, ui->lpe, ui->lt, ui->lr, ui->lstatus};

    connect(ui->btReset, &QPushButton::clicked, this, &TFjuego::btResetClick);
    connect(ui->tb, &QSlider::valueChanged, this, &TFjuego::tbChange);
}

TFjuego::~TFjuego() = default;

void TFjuego::ganar()
{
    // A right answer never stops the quiz: whatever fails here is dropped,
    // and what was already done stands.
    try {
        mostrar_totalizacion(m_economia.ganar());
    } catch (...) {
    }
}

void TFjuego::perder()
{
    const Economia::Totalizacion totalizacion = m_economia.perder();
    ui->lpe->setText(m_economia.textos().lpe);
    mostrar_totalizacion(totalizacion);
}

void TFjuego::cobrar_entrada()
{
    m_economia.cobrar_entrada();
    ui->le->setText(m_economia.textos().le);
}

void TFjuego::totalizar()
{
    mostrar_totalizacion(m_economia.totalizar());
}

Economia &TFjuego::economia()
{
    return m_economia;
}

const TFjuego::EtiquetasJuego &TFjuego::etiquetas() const
{
    return m_etiquetas;
}

void TFjuego::btResetClick()
{
    proteger(this, [&] {
        m_economia.reiniciar();
        ui->lc->setText(QStringLiteral("30"));
        ui->lg->setText(QStringLiteral("0"));
        ui->vm->setText(QStringLiteral("1"));
        ui->lpa->setText(QStringLiteral("0"));
        ui->le->setText(QStringLiteral("0"));
        ui->lr->setText(QStringLiteral("0"));
        ui->lpe->setText(QStringLiteral("0"));
    });
}

void TFjuego::tbChange()
{
    proteger(this, [&] {
        ui->lg->setText(QString::number(ui->tb->value()));
        totalizar();
    });
}

void TFjuego::mostrar_totalizacion(const Economia::Totalizacion &totalizacion)
{
    ui->ist->move(-paso_tira * totalizacion.posicion_tira, ui->ist->y());
    const Economia::Textos textos = m_economia.textos();
    ui->lt->setText(textos.lt);
    if (totalizacion.posicion_recalculada)
        ui->lstatus->setText(textos.lstatus);
    ui->vm->setText(textos.vm);
    ui->lr->setText(textos.lr);
    ui->lc->setText(textos.lc);
    ui->lg->setText(textos.lg);
    ui->lpa->setText(textos.lpa);
}
