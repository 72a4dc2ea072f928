#pragma once

#include "numwords/numero_a_letras.h"
#include "quiz/sorteo.h"

#include <QList>
#include <QWidget>

#include <memory>

class AnuncioNumero;
class EnviosPendientes;
class PerfilVentana;
class PulsacionEnter;
class QLineEdit;
class RegistroPerfil;
class ReportesVentana;
class SelectorTiempo;
class Sesion;
class SeguimientoAlumno;
class TextosVentana;
class TFjuego;

namespace Ui {
class TFnal;
}

// The main window "Cifrabel": four tabs with the quiz, the pupil's profile,
// the converted-number list and the story. Its handlers are defined by
// subsystem in fnal.cpp (frame, start-up, language), fnal_perfil.cpp,
// fnal_sesion.cpp and fnal_reportes.cpp; each reads its widgets and hands
// over to the session or to a part of its own (TextosVentana, PerfilVentana,
// VistaSesion, ReportesVentana...).
class TFnal : public QWidget
{
    Q_OBJECT

public:
    explicit TFnal(QWidget *parent = nullptr);
    ~TFnal() override;

    // The game window, created after this one.
    void fijar_juego(TFjuego *juego);
    TFjuego *juego() const;

    // The order-of-magnitude group: the selected item (-1 when none is) and
    // the text of an item, trailing blanks included.
    int indice_cifras() const;
    void fijar_indice_cifras(int indice);
    QString elemento_cifras(int indice) const;

    // The practice or play session this window shows.
    Sesion &sesion() const;

    // The profile record the hidden list editor vle shows.
    const RegistroPerfil &perfil() const;

    // Quiz round, session and statistics
    // True while a play session runs (the economy game takes part).
    bool en_juego() const;
    // Replaces the source of the numbers drawn (tests).
    void fijar_sorteo(FuenteAzar azar);

public slots:
    // Frame and start-up
    void FormShow();
    void FormClose();
    void btSalirClick();
    void Button1Click();

    // Language
    void Button3Click();
    void Button4Click();

    // Profile
    void edColegioKeyUp();
    void edCursoKeyUp();
    void EddocenteKeyUp();
    void EdRepresentanteKeyUp();
    void edTwitterKeyUp();
    void edUsuarioChange();
    void edUsuarioKeyUp();

    // Quiz round, session and statistics
    void btPracticarClick();
    void btJugarClick();
    void btDescansarClick();
    // `key` is the released key as a Qt::Key; Enter is Qt::Key_Return or
    // Qt::Key_Enter (keypad).
    void EprodKeyUp(int key);
    void TRespuestaTimer();
    void TverificacionTimer();
    void tspan1Timer();

    // Reports
    void btnMailClick();
    void bttwitterClick();
    void btReportarClick();
    void Image2Click();
    void JvHTLabel1Click();
    void btAjustesClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    // The language changed: the form and the window's own texts are written again.
    void changeEvent(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // At the designed place where the window fits the screen's available
    // area, else moved into it.
    void colocar();
    void conectar_controles();
    void cambiar_idioma(numwords::Idioma idioma);

    std::unique_ptr<Ui::TFnal> m_ui;
    TFjuego *m_juego = nullptr;
    bool m_mostrada = false;
    TextosVentana *m_textos = nullptr;

    // Profile: the pupil's edits, each with the handler that writes it into
    // the record.
    struct CampoPerfil {
        QLineEdit *campo;
        void (TFnal::*manejador)();
    };
    QList<CampoPerfil> campos_perfil() const;

    PerfilVentana *m_perfil = nullptr;

    // Quiz round, session and statistics: the session, and the parts that
    // show what it signals.
    void conectar_sesion();

    Sesion *m_sesion = nullptr;
    AnuncioNumero *m_anuncio = nullptr;
    SelectorTiempo *m_selector_tiempo = nullptr;
    SeguimientoAlumno *m_seguimiento = nullptr;
    PulsacionEnter *m_enter = nullptr;

    ReportesVentana *m_reportes = nullptr;
    EnviosPendientes *m_envios = nullptr; // reports kept, sent again later
};
