#pragma once
// What the native screen and the manager screen do alike, written once over the screen
// type: each screen keeps its members and handlers under their own names and hands
// itself here (the members these read are public on both screens).
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include <functional>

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

// How a screen asks the manager about one NFS-e and acts on the answer, for the resolve.
struct TResolveNFSeTela {
    std::function<QString(double id)> porIntegracao;         // the first attempt, by the integration id
    std::function<QString(TQuery& selecao)> porRps;          // the second, by the RPS number and series
    std::function<bool(const QString& resposta)> encontrou;  // whether a reply names a note
    std::function<void(const QString& linha)> aplica;        // the first line of a found note applied
    std::function<void(double id)> digitacao;                // a note not found goes back to typing
    std::function<void(TQuery* selecao)> remarca;            // the selection marked again after a failure
};

// The resolve of the ticked NFS-e: each asked by its integration id, then by its RPS; a
// note found is applied, one not found goes back to typing; a failure stops only its note.
template <class Tela>
void ResolveNFSeTelaEdoc(Tela& t, TQuery* selecao, const TResolveNFSeTela& r)
{
    t.exibirLog(QStringLiteral("Resolvendo..."), clBlack);
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
        try {
            t.exibirLog(QStringLiteral("NFSe ") + selecao->FieldByName(QStringLiteral("numero_documento")).AsString(), clBlack);
            t.exibirLog(QStringLiteral("Consultando primeira tentativa..."), clBlack);
            QString resposta = r.porIntegracao(id);
            t.validaException(resposta);
            if (!r.encontrou(resposta)) {
                t.exibirLog(QStringLiteral("  NFSe não localizada..."), clBlack);
                t.exibirLog(QStringLiteral("Consultando segunda tentativa......"), clBlack);
                resposta = r.porRps(*selecao);
            }
            if (!resposta.trimmed().isEmpty() && r.encontrou(resposta)) {
                t.exibirLog(QStringLiteral("Resolvendo NFSe..."), clBlack);
                r.aplica(resposta.split(QLatin1Char('\n')).value(0).trimmed());
            } else {
                r.digitacao(id);
                t.exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), clBlack);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            t.exibirLog(ExceptionText(e), clRed);
            r.remarca(selecao);
        }
    }
}

// How a screen reads the reply to its NFS-e lot, line by line.
struct TRetornoLoteNFSeTela {
    std::function<QString(const QString& linha)> jaExiste;     // a note the server had already, consulted
    std::function<QString(const QString& linha)> handle;       // a line's handle; empty ends the reply
    std::function<QString(const QString& handle)> resolve;     // the number asked, the resolve posted, the note consulted
    std::function<void(const QString& linha)> aplica;          // a note's line applied
    std::function<void(TQuery* selecao)> remarca;              // the selection marked again after a failure
};

// The reply to an NFS-e lot: each line a note the server had already or one with a handle,
// until a line without one; a failure stops only its line.
template <class Tela>
void LeRetornoLoteNFSeTelaEdoc(Tela& t, TQuery* selecao, const QString& resposta, const TRetornoLoteNFSeTela& r)
{
    for (QString linha : QString(resposta).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        try {
            if (linha.contains(QStringLiteral("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                linha = r.jaExiste(linha);
            } else {
                const QString handle = r.handle(linha);
                if (handle.isEmpty()) break;
                t.validaException(linha);
                linha = r.resolve(handle);
            }
            r.aplica(linha);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            t.exibirLog(ExceptionText(e), clRed);
            r.remarca(selecao);
        }
    }
}

