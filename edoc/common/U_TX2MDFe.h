#pragma once
// The TX2 of an MDF-e as both e-document screens write it: the tag queries (their
// column names the field names, their last column the row's key) and the walk over the
// groups that follow the head.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class TQuery;

// The SQL text of one tag query by its name ("Q_TagsMDFe", "Q_TagsMDFeCondutor", ...);
// empty for a name that is no tag query.
QStringList sqlConsultaTX2MDFe(const QString& nome);

// The tag queries of the groups after the head, each created from sqlConsultaTX2MDFe.
struct TConsultasTX2MDFe {
    TQuery* municipioCarregamento;
    TQuery* percurso;
    TQuery* municipioDescarga;
    TQuery* cte;
    TQuery* ct;
    TQuery* nfe;
    TQuery* nf;
    TQuery* lacre;
    TQuery* rodoviario;
    TQuery* ciot;
    TQuery* condutor;
    TQuery* reboque;
    TQuery* valePedagio;
    TQuery* contratante;
    TQuery* seguro;
    TQuery* averbacao;
    TQuery* infPag;
    TQuery* comp;
    TQuery* infPrazo;
};

// The groups after the head, in their order: loading places, states crossed, unloading
// places each with its documents (CT-e, CT, NF-e, NF), seals, road modal, CIOT, drivers,
// trailers, toll vouchers, contracting parties, insurance with its endorsements, freight
// payment, its components and its instalments. The switches are the technical notes in
// force (1) or not (0) for this manifest.
void escreverGruposTX2MDFe(QStringList& l, const TConsultasTX2MDFe& q, int32_t id_mdfe, int nt2021001, int nt2021002, int nt2022001);
