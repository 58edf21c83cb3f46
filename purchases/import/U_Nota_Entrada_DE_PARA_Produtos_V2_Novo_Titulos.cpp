// The payable titles of a CT-e in the second import form: rebuilt at every exit of the
// category, from the carrier's instalment rule when the category bills the freight by it
// (then nobody changes them), otherwise from the CT-e's billing group; the user may add,
// change and delete the latter. An NF-e keeps the titles its loader read.
#include "purchases/import/C_Importacao_DE_PARA_Controles.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Ordens_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QDate>

namespace {
bool EhCTe() { return TipoDocumento == QLatin1String("CTe"); }
} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraTitulosAutomaticos()
{
    if (!EhCTe()) return;
    // The carrier's rule, by the issuer's supplier.
    const auto inicio = IniciaTitulosCTe(Q_VerificaTransportadora, codFornec);
    const QString& transportadora = inicio.transportadora;
    const QDate emissao = inicio.emissao;
    int sequencial = 0;
    // The carrier's own name replaces the one the supplier check wrote: a supplier that is no
    // carrier has none, and its titles no name.
    auto titulo = [&](const Variant& valor, const QString& numero, const QDate& vencimento, int aprovado) {
        AcrescentaTitulo(valor, numero, VencimentoTitulo(vencimento), codFornec, Variant(transportadora), sequencial, aprovado);
    };
    if (!inicio.porRegra) {
        // 4. The billing group: the invoice ("fat") gives the title; instalments ("dup") that
        // follow it give one title each with their own value, number and due date instead.
        const IXMLNodePtr cobr = FilhoDocumento(FilhoDocumento(FilhoDocumento(FilhoDocumento(XMLDocument1.DocumentElement(), "CTe"), "infCte"), "infCTeNorm"), "cobr");
        const IXMLNodePtr fat = FilhoDocumento(cobr, "fat");
        if (!fat) {
            RxMTitulos.First();
            return;
        }
        std::vector<IXMLNodePtr> dups;
        for (IXMLNodePtr n = fat->NextSibling(); n; n = n->NextSibling())
            if (n->LocalName() == QLatin1String("dup")) dups.push_back(n);
        if (dups.empty()) {
            const QString vOrig = TextoFilhoDocumento(fat, "vOrig");
            titulo(vOrig.isEmpty() ? Variant(Null) : Variant(ValorDocumentoExigido(vOrig)), NumeroNota, emissao, 0);
        } else {
            for (const IXMLNodePtr& dup : dups) {
                const QString vDup = TextoFilhoDocumento(dup, "vDup");
                const QString nDup = TextoFilhoDocumento(dup, "nDup");
                const QDate venc = QDate::fromString(DataDocumento(TextoFilhoDocumento(dup, "dVenc")), QStringLiteral("dd/MM/yyyy"));
                titulo(vDup.isEmpty() ? Variant(Null) : Variant(ValorDocumentoExigido(vDup)), nDup.isEmpty() ? NumeroNota : nDup,
                       venc.isValid() ? venc : emissao, 0);
            }
        }
        RxMTitulos.First();
        return;
    }
    // 5. The carrier's rule: nobody changes these titles.
    TitulosEditaveis(*this, false);
    for (const TParcelaFrete& p : ParcelasRegraTransportadora(Q_VerificaTransportadora, ValorDocumentoExigido(ValorTotal)))
        titulo(Variant(p.Valor), NumeroNota, emissao.addDays(p.DiasVencimento), p.Aprovado ? 1 : 0);
    RxMTitulos.First();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbInserirTituloClick(TObject*)
{
    if (!EhCTe()) return;
    InsereTituloCTe(codFornec, L_Remetente->Caption());
    if (Widget()->isVisible() && cxGrid2->CanFocus()) cxGrid2->SetFocus();
    cxGrid2DBTableView1->Controller.FocusedColumn(cxGrid2DBTableView1->GetColumnByFieldName(QStringLiteral("Fornecedor")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosTitulos()
{
    LigaEventosTitulosImportacao(*this);
}
