#pragma once
// What the native screen and the manager screen do alike, written once over the screen
// type: each screen keeps its members and handlers under their own names and hands
// itself here (the members these read are public on both screens).
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "platform/db/DataSet.h"

// "Documentos" once its route is printing and the controls are locked: on a transport
// tab the documents of the ticked CT-e (their freight letters' purchase invoices made once
// the form is closed), else the load's documents of the ticked invoices.
template <class Tela, class FVerificaTitulos>
void ImprimeDocumentosTelaEdoc(Tela& t, bool abaTransporte, FVerificaTitulos verificaTitulos)
{
    if (abaTransporte) {
        ColocaCTeDocumentosCarga([&t] { return t.selecionarCTe(); });
        {
            TF_eDocImpressaoDocumentos documentos(&t);
            documentos.ShowModal();
        }
        t.geraNotaEntradaCartaFrete();
        return;
    }
    TTelaDocumentosCarga tela;
    tela.dono = &t;
    tela.selecionarNFe = [&t] { return t.selecionarNFe(); };
    tela.documentosFinanceiros = t.Q_Documentos_Financeiros;
    tela.verificaTitulosBoleto = verificaTitulos;
    tela.voucher = t.QVoucher;
    tela.ppVoucher = &t.ppVoucher;
    tela.relatorio = t.Q_Relatorio;
    tela.ppRelatorio = &t.ppRelatorio;
    tela.valePallet = t.Q_ValePallet;
    tela.ppValePallet = &t.ValePallet;
    ImprimeDocumentosNotasCarga(tela);
}

// The screen the boleto worker reads while any screen of its kind lives: the first one
// alive lends the shared instance `tela` (the unit's global slot) to the boleto step, the
// last one to go takes it back.
template <class Vaga>
int& TelasVivasDoBoleto()
{
    static int vivas = 0;
    return vivas;
}

template <class Vaga>
void EmprestaTelaAoBoleto(Vaga& tela, TTelaEdocBoleto tipo)
{
    if (TelasVivasDoBoleto<Vaga>()++ > 0) return;
    RegistraTelaEdocBoleto(tipo, {[&tela] { return tela.get() != nullptr; }, [&tela] { return tela->Showing(); },
                                  [&tela](TAbaEdocBoleto aba) {
                                      return tela->PageControl1->ActivePage() == (aba == TAbaEdocBoleto::NFe ? tela->TabSheetNFe : tela->TabSheetNFSe);
                                  },
                                  [&tela](const QString& texto, TColor cor) { tela->exibirLog(texto, cor); }});
}

template <class Vaga>
void RetomaTelaDoBoleto(Vaga&, TTelaEdocBoleto tipo)
{
    if (--TelasVivasDoBoleto<Vaga>() == 0) LimpaTelaEdocBoleto(tipo);
}

// The data sources of the screen's lists, each over its query and named after it.
template <class Tela>
void CriaFontesTelaEdoc(Tela& t)
{
    auto fonte = [&t](TDataSource*& ds, const char* nome, TDataSet* q) {
        ds = new TDataSource(&t);
        ds->Name(QString::fromLatin1(nome));
        ds->DataSet(q);
    };
    fonte(t.DS_NFe, "DS_NFe", t.Q_NFe);
    fonte(t.DS_NotasDestinadas, "DS_NotasDestinadas", t.Q_NotasDestinadas);
    fonte(t.DS_Romaneio, "DS_Romaneio", t.Q_Romaneio);
    fonte(t.DS_OrdemCompra, "DS_OrdemCompra", t.Q_OrdemCompra);
    fonte(t.DS_Cte, "DS_Cte", t.Q_Cte);
    fonte(t.DS_NFSe, "DS_NFSe", t.Q_NFSe);
    fonte(t.DS_Viagem, "DS_Viagem", t.Q_Viagem);
    fonte(t.DS_MDFe, "DS_MDFe", t.Q_MDFe);
}

// Only the tab of the entry operation on view, and active.
template <class Tela>
void MostraSoAbaTelaEdoc(Tela& t, TTabSheet* aba)
{
    for (TTabSheet* s : {t.TabSheetNFe, t.TabSheetCTe, t.TabSheetNFSe, t.TabSheetRomaneio, t.TabSheetOrdemCompra, t.TabSheetViagem,
                         t.TabSheetMDFe, t.TabSheetDFe})
        s->TabVisible(s == aba);
    t.PageControl1->ActivePage(aba);
}

// An entry operation's list: its tab alone on view, the list read again with the values
// `parametros` sets, the list's panel shown. True when the list brought no document.
template <class Tela, class FParametros>
bool AbreListaTelaEdoc(Tela& t, TTabSheet* aba, TQuery* lista, FParametros parametros)
{
    MostraSoAbaTelaEdoc(t, aba);
    t.btnExportaRomaneioExcel->Visible(false);
    t.btnComprovante->Visible(false);
    lista->Close();
    parametros(*lista);
    lista->Open();
    t.Panel4->Visible(true);
    return lista->IsEmpty();
}

// The received document's tab titled by its kind, the print buttons at their places.
template <class Tela>
void TituloAbaDFeTelaEdoc(Tela& t, const QString& especie)
{
    if (especie == QStringLiteral("NFE")) {
        t.LblDanfeDacte->Caption(QStringLiteral("DANFE"));
        t.TabSheetDFe->Caption(QStringLiteral(" NFe "));
    } else if (especie == QStringLiteral("CTE")) {
        t.LblDanfeDacte->Caption(QStringLiteral("DACTE"));
        t.TabSheetDFe->Caption(QStringLiteral(" CTe "));
    }
    t.LblDanfeDacte->Left(14);
    t.btnImprime->Left(11);
    t.btnPreview->Left(90);
    t.btnExporta->Left(169);
}
