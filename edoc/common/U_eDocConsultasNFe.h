#pragma once
// The queries of the NF-e's TX2 text that the native screen and the manager screen read
// alike: each screen holds them under the same names and builds them here; the head,
// item and import-declaration queries, where the two texts differ, stay with each screen.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QStringList>
#include <initializer_list>

class TComponent;
class TQuery;
class TcxGridDBTableView;

// A query of a screen on "Data_Base": owned by the screen, named, its text set, not run.
TQuery* NovaConsultaEdoc(TComponent* dono, const char* nome, const QStringList& sql);
TQuery* NovaConsultaEdoc(TComponent* dono, const char* nome, std::initializer_list<const char*> linhas);
// "Q_OrdemCompra" of the manager screen: the invoices of a cattle purchase order
// (:id_ordem_compra_gado) through its settlements, each only while the settlement is closed
// or the invoice is authorised, cancelled or denied; ordered by type and invoice id.
TQuery* NovaConsultaOrdemCompraEdoc(TComponent* dono);
// "Q_DanfeConferenciaFatura" of both conference forms: the instalments of one invoice
// (:ID_NOTA_FISCAL) with a positive value, by number.
TQuery* NovaConsultaFaturaConferenciaEdoc(TComponent* dono);
// "Q_DanfeConferenciaItem" of both conference forms: the items of one invoice
// (:ID_NOTA_FISCAL), quantities with the company's decimal places (4 by default). With
// `comoTextoNFe` (the native screen) the values are the ones the invoice's text carries;
// otherwise the item view's columns as they stand.
TQuery* NovaConsultaItemConferenciaEdoc(TComponent* dono, bool comoTextoNFe);

// The selection buttons' walk: every data row of the grid, in the grid's order with its
// groups expanded, is located in its query by the key column `chave` and its SEL set to
// `marca` (inverting: 1 becomes 0, anything else 1); with `limite` above 0 the rows past
// that many get 0. The query's controls are off during the walk; nothing is written.
void MarcaLinhasGradeEdoc(TQuery& q, TcxGridDBTableView& view, const QString& chave, int marca, bool inverter, int limite = -1);

// The invoice's document model code ("55" when it names none or is not found).
QString ModeloDocumentoNFe(double idNota);
// The invoice's kind: 1 outgoing, 0 incoming (0 when not found).
int TipoDocumentoNFe(double idNota);
// The invoice's company (null when not found).
Variant EmpresaNFe(double idNota);
// A column of the invoice's order category (empty when none); `coluna` is a name of the
// calling code, never an input.
QString CampoCategoriaNFe(double idNota, const char* coluna);
// The environment letter of the screen's environment label ("P" when it is blank).
QString LetraAmbienteEdoc(const QString& rotulo);
// The statement of the technical note's validity date; the coupon screen runs it on the
// coupon data's own connection.
QString SqlVigenciaNotaTecnica();
// The date a technical note takes effect for the company, document model and environment
// (norva_pdv.datavigencianotatecnica); an empty date when the function gives none.
TDateTime VigenciaNotaTecnicaNFe(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                 const Variant& empresa);
// An incoming invoice whose entry category moves no stock must name the category's
// reversal movement type; raises the refusal naming the category otherwise.
void ConfereCategoriaEntradaNFe(double idNota);
// The company's switch that sends no carrier in an intrastate operation
// (NAO_ENVIAR_TRANSP_OP_INTERMUN of the invoice's company's sales parameters; 0 without a row).
int NaoEnviaTranspIntermunicipalNFe(double idNota);
// The responsible technician's hash of the invoice's stored access key, once the technical
// note 2020.005 is in force for its company, model and environment (`ambiente`, a letter);
// null without a CSRT, a key or the note in force.
Variant HashCSRTVigenteNFe(double idNota, const QString& ambiente);

struct TConsultasTX2NFe {
    TQuery* Q_TagsNFe = nullptr;
    TQuery* Q_TagsNFeRefComplementoEntrada = nullptr;
    TQuery* Q_nfRef_Exportacao_indireta = nullptr;
    TQuery* Q_TagsNFeRefDevolucao = nullptr;
    TQuery* Q_TagsNFeRefEntradaDocumentos = nullptr;
    TQuery* Q_TagsNFeRefSaidaDocumentos = nullptr;
    TQuery* Q_TagsNFeRefECF = nullptr;
    TQuery* Q_TagsNFeRefCupom = nullptr;
    TQuery* Q_TagsNFeRefNotasProdutor = nullptr;
    TQuery* Q_TagsNFeRefDevolucaoExportIndireta = nullptr;
    TQuery* Q_TagsNFeFatura = nullptr;
    TQuery* Q_TagsNFeDuplicatas = nullptr;
    TQuery* Q_TagsNFeExportacao = nullptr;
    TQuery* Q_ObsCont = nullptr;
    TQuery* Q_TagsNFeAutorizaXML = nullptr;
    TQuery* Q_TagsNFeItem = nullptr;
    TQuery* Q_TagsNFeItemDI = nullptr;
    TQuery* Q_TagsNFeItemDIAdicoes = nullptr;
    TQuery* Q_TagsNFeItemCredPresumido = nullptr;
    TQuery* Q_TagsNFeItemExportacao = nullptr;
    TQuery* Q_DetExportIndireta = nullptr;
    TQuery* Q_buscaDrawBack = nullptr;
    TQuery* Q_TagsNFeItemIndicadorOrigemCombustivel = nullptr;
    TQuery* Q_existeCST900 = nullptr;
    TQuery* Q_ExisteCST51 = nullptr;
    TQuery* Q_ExisteCSTMonofasica = nullptr;
    TQuery* Q_TagsNFePagamentoCartao = nullptr;
    TQuery* Q_ParteNFe = nullptr;
    TQuery* Q_Parte_YB = nullptr;

    // What the payment queries of an invoice are opened with.
    struct TPagamentoTX2NFe {
        double idNota = 0;
        QString enviou;       // the intermediary indicator the head wrote ("0" or "1")
        QString cnpjIntermed; // the intermediary's CNPJ of the order category
        Variant empresa;
        QString modelo;
        QString ambiente;
    };
    // A payment query (the card branch or the ordinary one) reopened for the invoice.
    static void AbrePagamentoTX2NFe(TQuery* q, const TPagamentoTX2NFe& p);
    // The intermediary's group reopened, with the category's profile.
    void AbreParteYBTX2NFe(const TPagamentoTX2NFe& p);

protected:
    // Every query above, owned by the
    // screen `dono`. With `grafiaAmereican` the card brand "AMEREICAN EXPRESS" also reads
    // as American Express (code 03), as the native screen takes it.
    void CriaConsultasComunsTX2NFe(TComponent* dono, bool grafiaAmereican);
};
