#pragma once
// The set-up of the payment-modality window as pure rules: the paying bank, the kind of
// payment and a few flags of the row give the pages, panels, enabled controls, radio
// items, captions and record writes of the bank's tab, as a list of actions that one
// routine of the window applies by component name. The favoured-party, drawer and payer
// defaults that follow read the screen's visible flags and the row, and give the row's
// writes. Nothing here touches a screen or the database.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

enum class TAcaoTelaModalidade {
    MostraPagina,     // the page becomes active, its tab visible, the other pages' tabs of its page control hidden
    AtivaPagina,      // the page becomes active and its tab visible; the others stay as they are
    TabVisivel,       // the page's tab visible or hidden
    Visivel,          // a control visible or hidden
    Habilitado,       // a control enabled or disabled
    Editavel,         // an edit writable (in the tab order, window colour) or read-only
    ItemHabilitado,   // one item of a radio group enabled or disabled
    EscolheItem,      // a radio group set to an item (a data-aware one writes its field)
    Legenda,          // a caption
    GravaCampo,       // a record column := the text (only while the row is edited or inserted)
    LimpaCampo,       // a record column emptied (the same)
    MontaGrid,        // the bar-code field grid is rebuilt
    ModoContasTributos,        // the bar-code or typed-line entry of the accounts-and-taxes page ("B" or "L")
    ModoContasTributosPorLeiaute,  // the same, "L" when the layout group named has an item other than the first chosen
    SaidaFilialCitibank,       // the branch name, when the credit page's tab is visible
    AbaBanco,                  // the bank tab becomes the active tab of the window
    SaidaBancoFornecedor,      // the exit handling of the supplier-bank field named runs
    TamanhoMaximo,             // an edit's maximum length := Item
    LimpaTexto,                // an edit's text emptied
    FechaGrade,                // the bar-code field grid closed
    ChaveDoFornecedor,         // a blank CHAVE_PIX / TIPO_CHAVE take the supplier's
    CliqueTipoChaveBanrisul,   // the Banrisul key-type group's click rule
};

struct TAcaoModalidade {
    TAcaoTelaModalidade Acao;
    QString Controle;  // component name, or the column for the record writes
    bool Ligado = true;
    int Item = -1;
    QString Texto;
};
using TAcoesModalidade = std::vector<TAcaoModalidade>;

// What the set-up reads of the row and the window.
struct TEntradaModalidade {
    int Banco = 0;             // CODIGO_BANCO_MODALIDADE
    QString Leiaute;           // the window's leiaute_pagfor
    QString Modalidade;        // MODALIDADE_PAGAMENTO, compared whole
    int PagamentoFGTS = 0;
    bool BancoFornecedorNulo = true;
    double BancoFornecedor = 0;
    double CodigoFavorecido = 0;  // the title's favoured party; 0 none
    QString TextoForma;        // Santander: the kind combo's text, or the row's description when it is empty
    bool Insercao = false;
    bool Edicao = false;       // edited or inserted
    // Safra's third-party title page: the items chosen of its document-type and
    // occurrence groups (-1: none).
    int ItemSafraTipoDocumentoTT = -1;
    int ItemSafraCodigoOcorrenciaTT = -1;
};

// The actions of one call, in order: the head, then the bank's branch. A bank outside the
// table, and a kind not listed for the bank, give only the head.
TAcoesModalidade RegrasConfiguraModalidade(const TEntradaModalidade& e);
// One line per action, for comparing the set-up of two calls or against a table.
QString DescreveAcoesModalidade(const TAcoesModalidade& acoes);
// Whether a kind is in a list written as one text ("01, 03, 05"): by its position in the
// text; an empty kind is in no list.
bool ModalidadeNaLista(const QString& modalidade, const char* lista);

// ---- favoured-party, drawer and payer defaults -----------------------------------------------
// The columns of the title (the browser's row) the defaults copy.
struct TTituloModalidade {
    double CodigoFavorecido = 0;
    QString RazaoSocialFornecedor, TipoPessoaFornecedor, CgcFornecedor;
    QString CgcFavorecido, RazaoFavorecido;
    Variant BancoFavorecido, AgenciaFavorecido, ContaFavorecido, DigitoAgenciaFavorecido, DigitoContaFavorecido;
};
struct TEmpresaLocalModalidade {
    QString RazaoSocial, TipoPessoa, Cgc;
};
// The row's columns the defaults read and write, by name.
using TRegistroModalidade = std::map<QString, Variant>;
struct TGravacaoModalidade {
    QString Coluna;
    Variant Valor;  // Null empties the column
};
// Steps 1 to 7 of the defaults in order. `visivel` answers a control's own visible flag;
// `empresa` is asked only when the Itaú favoured-party panel shows on a row being edited.
// The row is updated as the steps write, and the writes are returned in order.
std::vector<TGravacaoModalidade> DefaultsFavorecidoModalidade(const TEntradaModalidade& e, const TTituloModalidade& titulo,
                                                              TRegistroModalidade& registro,
                                                              const std::function<bool(const QString&)>& visivel,
                                                              const std::function<std::optional<TEmpresaLocalModalidade>()>& empresa);
// The columns DefaultsFavorecidoModalidade reads of the row.
const QStringList& ColunasDefaultsFavorecidoModalidade();

// ---- the Banrisul save checks -----------------------------------------------------------------
// Clearing on PIX for a kind other than "45", a PIX row without a key kind, or one of the
// first four key kinds without a key: the message shown (empty when the row passes).
QString ConfereBanrisulPixModalidade(int itemCamara, const QString& modalidade, int itemTipoChave, const QString& chavePix);

// ---- Citibank branches -------------------------------------------------------------------------
struct TFilialCitibankModalidade {
    const char* codigo;
    const char* filial;
};
const std::vector<TFilialCitibankModalidade>& FiliaisCitibankModalidade();
// The statement of the branches over DUAL, one row each joined by UNION ALL, with the
// text columns "Código" and "Filial".
QString SQLFiliaisCitibankModalidade();

// ---- the serial bar-code reader -----------------------------------------------------------------
// The bar-code edit a reader's line goes to, by the row's paying bank, kind and (for 237)
// the paying bank's layout; empty for a bank without one.
QString EditLeitorModalidade(int banco, const QString& modalidade, const QString& leiaute);
// The light of each bar-code page and the label beside it, in the window's order.
struct TLuzLeitorModalidade {
    const char* luz;
    const char* rotulo;
};
const std::vector<TLuzLeitorModalidade>& LuzesLeitorModalidade();
// The label's caption for a light's state.
QString LegendaLuzLeitorModalidade(bool ligado);
