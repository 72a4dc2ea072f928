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
    , m_motor(new MotorJuego(this))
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

    connect(m_motor, &MotorJuego::cambiado, this, &TFjuego::mostrar);
    connect(ui->btReset, &QPushButton::clicked, this, &TFjuego::btResetClick);
    connect(ui->tb, &QSlider::valueChanged, this, &TFjuego::tbChange);
}

TFjuego::~TFjuego() = default;

void TFjuego::btResetClick()
{
    proteger(this, [&] { m_motor->reiniciar(); });
}

void TFjuego::tbChange()
{
    proteger(this, [&] {
        TextosJuego textos = m_motor->textos();
        textos.lg = QString::number(ui->tb->value());
        m_motor->fijar_textos(textos);
        m_motor->totalizar();
    });
}

void TFjuego::mostrar()
{
    ui->ist->move(-paso_tira * m_motor->posicion_tira(), ui->ist->y());
    const TextosJuego &t = m_motor->textos();
    ui->vm->setText(t.vm);
    ui->lc->setText(t.lc);
    ui->lg->setText(t.lg);
    ui->lpa->setText(t.lpa);
    ui->le->setText(t.le);
    ui->lpe->setText(t.lpe);
    ui->lt->setText(t.lt);
    ui->lr->setText(t.lr);
    ui->lstatus->setText(t.lstatus);
}
