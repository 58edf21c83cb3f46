#pragma once
// The boleto registration service (PlugBoleto) for the titles of a load, as both
// e-document screens run it: on the load-list tab the outgoing invoices of the screen's
// load lists (key 13, then key 9), on the NF-e tab the titles of the current invoice
// (key 10); the boleto data reset to its design text before each opening, bank numbers
// made first when the first title has none, the titles sent, their PDFs asked for and the
// first one opened; keys 9, 10, 12 and 13 emptied and the queries closed at the end.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <utility>

class TQuery;
class TRichEdit;
class TComponent;

// The screen's PlugBoleto queries and what the run reads of the screen.
struct TConsultasPlugBoletoCarga {
    TQuery* notas = nullptr;      // Q_NotasPlugBoleto
    TQuery* notaSaida = nullptr;  // Q_NotaSaidaPlugBoleto
    TQuery* parametros = nullptr; // Q_ParametrosPlugBoleto (the boleto data)
    TQuery* solicita = nullptr;   // Q_SolicitaPlugBoleto
    TQuery* obsBancos = nullptr;  // Q_Obs_Bancos
    const QString* sqlDesenho = nullptr; // the boleto data's design text, kept at creation
    std::function<bool()> abaRomaneio;
    std::function<bool()> abaNFe;
    TRichEdit* log = nullptr;
    TComponent* dono = nullptr;
};

// The run's queries of a screen that holds them under these names (its log and itself
// with them); the boleto data's query and which tab is on view are the screen's own.
template <class Tela>
TConsultasPlugBoletoCarga ConsultasPlugBoletoDaTela(Tela& t, TQuery* parametros, std::function<bool()> abaRomaneio,
                                                    std::function<bool()> abaNFe)
{
    TConsultasPlugBoletoCarga c;
    c.notas = t.Q_NotasPlugBoleto;
    c.notaSaida = t.Q_NotaSaidaPlugBoleto;
    c.parametros = parametros;
    c.solicita = t.Q_SolicitaPlugBoleto;
    c.obsBancos = t.Q_Obs_Bancos;
    c.sqlDesenho = &t.FSQLPlugBoleto;
    c.abaRomaneio = std::move(abaRomaneio);
    c.abaNFe = std::move(abaNFe);
    c.log = t.RichProgresso;
    c.dono = &t;
    return c;
}

QStringList SqlNotasPlugBoletoCarga();
QStringList SqlNotaSaidaPlugBoletoCarga();
QStringList SqlObsBancosPlugBoletoCarga();
QStringList SqlSolicitaPlugBoletoCarga();
QStringList SqlParametrosPlugBoletoCarga();

// The invoices or titles of the tab, then the boleto data from its design text.
void AbreNotasPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
void AbreTitulosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
// After both: the remittance kind of the first title's default account ("SM" when none).
QString TipoRemessaPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
// The whole registration run.
void RegistraBoletosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
// One title's bank number in a transaction of its own; a failure is left to the service.
void GeraNossoNumeroPlugBoletoCarga(double titulo);
void SolicitaBoletosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
void FechaConsultasPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);

// What the queries' openings do first (their BeforeOpen).
void ColocaRomaneiosPlugBoletoCarga(TQuery* romaneios);
void PreparaParametrosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
void PreparaObsBancosPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
void ColocaTitulosSolicitaPlugBoletoCarga(const TConsultasPlugBoletoCarga& c);
