// The payment protocol of a closed purchase invoice: one protocol per payable title, three
// to an A4 page cut apart along a dashed line, each with the supplier, the title, the
// invoice, the payee's bank and the three signatures of reception, checking and approval.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Menus.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include <memory>

namespace NotaEntradaDetalheSQL {

namespace {
// One branch of the protocol's titles: the title with its own invoice, that invoice's
// category, the title's supplier and the supplier who receives the payment.
QString ProtocoloTitulos(const char* condicao)
{
    // The condition is glued on after the last filter, so it must open with AND and end in a line
    // break: the caller's UNION follows directly. DAD_BANCARIO is the supplier table joined a
    // second time, on the title's favoured supplier, or on its own supplier when none is set.
    // BANCO_FAV comes out null for a bank code that is null or 0, and ppDetailBand1BeforePrint
    // hides the bank region by that. Titles without an origin, or with origin 'A', are left out.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, T.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO, T.DATA_VENCIMENTO,\n"
               "       T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,\n"
               "       NORVA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR, F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
               "       F.NOME_FANTASIA FANTASIA_FORNECEDOR, F.ENDERECO || ', ' || F.NUMERO ENDERECO_FORNECEDOR1,\n"
               "       'CEP ' || F.CEP || ' - ' || F.BAIRRO || ' - ' || F.CIDADE || ' - ' || F.UF ENDERECO_FORNECEDOR2,\n"
               "       N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,\n"
               "       C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA_NOTA, T.VALOR VALOR_TITULO,\n"
               "       N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO, DAD_BANCARIO.NOME_VENDEDOR NOME_VENDEDOR_FAV,\n"
               "       CASE WHEN NVL(DAD_BANCARIO.CODIGO_BANCO, 0) = 0 THEN NULL\n"
               "            ELSE DAD_BANCARIO.CODIGO_BANCO || ' - ' || (SELECT B.NOME FROM NORVA_FIN.BANCO B WHERE B.CODIGO_BANCO = DAD_BANCARIO.CODIGO_BANCO)\n"
               "       END BANCO_FAV,\n"
               "       DAD_BANCARIO.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, DAD_BANCARIO.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,\n"
               "       DAD_BANCARIO.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_FORNECEDOR_FAV,\n"
               "       DAD_BANCARIO.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV\n"
               "  FROM NORVA_FIN.V_TITULO_PAGAR T, NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C,\n"
               "       NORVA_MAT.FORNECEDOR F, NORVA_MAT.FORNECEDOR DAD_BANCARIO, NORVA.CONFIG_NORVA\n"
               " WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
               "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
               "   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
               "   AND DAD_BANCARIO.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)\n"
               "   AND T.ORIGEM IS NOT NULL AND T.ORIGEM <> 'A'\n") +
           QLatin1String(condicao);
}
} // namespace

// The first branch takes the invoice's own titles that no VENCIMENTOS_NOTA row names, the second
// those this invoice's rows name, whichever invoice the title itself carries. So a title of this
// invoice listed only under another invoice's rows is printed with that other one, and a title
// listed here but carrying another invoice shows that invoice's number and total.
QString Protocolo()
{
    // Both branches must select the same columns in the same order for the UNION, which sharing
    // ProtocoloTitulos ensures. The closing ORDER BY sorts the joined result, not just the second
    // branch, and both branches use one parameter name, which btnProtocoloClick sets.
    return ProtocoloTitulos("   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n") +
           QStringLiteral("UNION\n") +
           ProtocoloTitulos("   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
                            "                                     WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n") +
           QStringLiteral(" ORDER BY DATA_VENCIMENTO");
}

} // namespace NotaEntradaDetalheSQL

namespace {
// Derived from the page: 297 mm less two margins of 6.35 leaves 284.3, and three bands take 3 x
// 94.742 = 284.226. Only 0.074 mm is spare, so a slightly taller band or wider margin no longer
// lets three fit.
constexpr double kAlturaProtocolo = 94.742;  // three protocols to an A4 page
constexpr double kMargem = 6.35;
// The part after the semicolon is for negative amounts, which are shown in parentheses instead of
// with a minus sign.
const char* const kFormatoValor = "#,0.00;(#,0.00)";
// Compared with the company's CODIGO_PAIS_EMPRESA in ppProtocoloBeforePrint; a match selects the
// hyphenated number masks.
constexpr int kPaisFormatoNumeracao = 5860;
} // namespace

// Builds the layout in code and keeps pointers to the few parts that the two BeforePrint handlers
// change later. Those parts belong to ppProtocolo, so the pointers are good only as long as that
// report lives.
void TF_Nota_Entrada_Detalhe_Novo::MontaProtocolo()
{
    // The report is built on the first click and reused afterwards; only the query's rows change
    // between printings.
    if (ppProtocolo) return;
    Q_Protocolo.Name(QStringLiteral("Q_Protocolo"));
    DS_Protocolo.DataSet(&Q_Protocolo);
    ppProtocolo = std::make_shared<TppReport>();
    TppReport& r = *ppProtocolo;
    r.Page.PaperSize = A4;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = kMargem;
    // The fields find their data by this pipeline name, so campo and the notes memo must use the
    // same constant.
    r.AddPipeline(QLatin1String(ppBDEProtocolo), &Q_Protocolo);
    r.SetDataSet(&Q_Protocolo);
    r.BeforePrint = [this](TRpReport*, bool&) { ppProtocoloBeforePrint(nullptr); };
    TRpBand* b = r.AddDetailBand();
    ppDetailBand1 = b;
    b->Name = QStringLiteral("ppDetailBand1");
    b->Height = kAlturaProtocolo;
    b->BeforePrint = [this](TRpBand*, bool&) { ppDetailBand1BeforePrint(nullptr); };
    // Positions on the right are worked out from this width: a part at x with width largura - (x +
    // 2) ends 2 short of the band's edge, as the due date box does with 154 and largura - 156.
    const double largura = b->Width();
    const auto arial = [](TRpPrintable* p, int tamanho = 8, bool negrito = false) {
        p->Font.Name = QStringLiteral("Arial");
        p->Font.Size = tamanho;
        p->Font.Bold = negrito;
    };
    // With a region given, the label becomes its child and is switched on and off with it. The
    // position stays the band's: ppRegion1 stands at 115, 52 and its first label is passed 115,
    // 52.5.
    const auto rotulo = [&](TRpBand* band, TRpRegion* regiao, const QString& texto, double left, double top, double width,
                            int tamanho = 8, bool negrito = false) {
        TRpLabel* l = regiao ? regiao->Create<TRpLabel>(left, top, width, 4) : band->Create<TRpLabel>(left, top, width, 4);
        l->Caption = texto;
        arial(l, tamanho, negrito);
        return l;
    };
    // The column must be a name or alias selected by ProtocoloTitulos; renaming one there means
    // changing it here too.
    const auto campo = [&](TRpBand* band, TRpRegion* regiao, const char* coluna, double left, double top, double width,
                           int tamanho = 8, bool negrito = false) {
        TRpDBText* t = regiao ? regiao->Create<TRpDBText>(left, top, width, 4) : band->Create<TRpDBText>(left, top, width, 4);
        t->DataPipelineName = QLatin1String(ppBDEProtocolo);
        t->DataField = QLatin1String(coluna);
        arial(t, tamanho, negrito);
        return t;
    };
    const auto caixa = [&](double left, double top, double width, double height) {
        auto* s = b->Create<TRpShape>(left, top, width, height);
        s->Shape = qrsRectangle;
        return s;
    };
    // The frame of the protocol.
    caixa(0, 1, largura, kAlturaProtocolo - 6);
    // Title row.
    rotulo(b, nullptr, QStringLiteral("Protocolo de Pagamento"), 2, 3, 60, 11, true);
    caixa(70, 2, 38, 7);
    rotulo(b, nullptr, QStringLiteral("Chave:"), 71, 3.5, 12);
    campo(b, nullptr, "CHAVE", 83, 3.5, 24);
    caixa(110, 2, 42, 7);
    campo(b, nullptr, "CODIGO_ESPECIE", 111, 3.5, 10, 8, true);
    // Kept in a member because its number mask depends on the company's country and is set only
    // when printing starts.
    ppDBText334 = campo(b, nullptr, "TITULO", 122, 3.5, 29, 8, true);
    ppDBText334->Name = QStringLiteral("ppDBText334");
    caixa(154, 2, largura - 156, 7);
    rotulo(b, nullptr, QStringLiteral("Vencimento:"), 155, 3.5, 18);
    campo(b, nullptr, "DATA_VENCIMENTO", 174, 3, largura - 177, 11, true);
    // Supplier block, left.
    rotulo(b, nullptr, QStringLiteral("CNPJ:"), 2, 12, 16);
    campo(b, nullptr, "CNPJ_FORNECEDOR", 19, 12, 60);
    rotulo(b, nullptr, QStringLiteral("Fornecedor:"), 2, 16.5, 16);
    campo(b, nullptr, "RAZAO_SOCIAL_FORNECEDOR", 19, 16.5, 110);
    campo(b, nullptr, "FANTASIA_FORNECEDOR", 19, 21, 110);
    campo(b, nullptr, "ENDERECO_FORNECEDOR1", 19, 25.5, 110);
    campo(b, nullptr, "ENDERECO_FORNECEDOR2", 19, 30, 110);
    // Title block, right.
    const std::pair<const char*, const char*> titulo[] = {{"Emissão:", "DATA_EMISSAO"},      {"Empresa:", "CODIGO_EMPRESA"},
                                                          {"Empresa Local", "CODIGO_EMPRESA_LOCAL"}, {"Banco:", "CODIGO_BANCO"},
                                                          {"Número Boleto:", "NUMERO_TITULO_BANCO"}};
    double topo = 12;
    // Five rows from 12 in steps of 4.5 give 12, 16.5, 21, 25.5 and 30, level with the supplier's
    // lines on the left. A sixth would start at 34.5 and run into the amount at 36.
    for (const auto& [texto, coluna] : titulo) {
        rotulo(b, nullptr, QString::fromUtf8(texto), 135, topo, 24);
        campo(b, nullptr, coluna, 160, topo, largura - 162);
        topo += 4.5;
    }
    // Amount.
    TRpDBText* valor = campo(b, nullptr, "VALOR_TITULO", largura - 52, 36, 50, 11, true);
    valor->Alignment = taRightJustify;
    valor->DisplayFormat = QLatin1String(kFormatoValor);
    // Invoice block.
    rotulo(b, nullptr, QStringLiteral("Nota Entrada:"), 2, 37, 20);
    campo(b, nullptr, "ESPECIE", 23, 37, 10);
    ppDBText4 = campo(b, nullptr, "NOTA_ENTRADA", 34, 37, 30);
    ppDBText4->Name = QStringLiteral("ppDBText4");
    rotulo(b, nullptr, QStringLiteral("Data Entrada:"), 66, 37, 20);
    campo(b, nullptr, "DATA_ENTRADA_NOTA", 87, 37, 22);
    rotulo(b, nullptr, QStringLiteral("Categoria:"), 2, 41.5, 20);
    campo(b, nullptr, "CATEGORIA_NOTA", 23, 41.5, 100);
    rotulo(b, nullptr, QStringLiteral("Valor Nota:"), 112, 37, 18);
    campo(b, nullptr, "VALOR_NOTA", 131, 37, 24)->DisplayFormat = QLatin1String(kFormatoValor);
    // Notes box.
    caixa(2, 47, 110, 20);
    TRpLabel* obs = rotulo(b, nullptr, QStringLiteral("Observações"), 3, 47.5, 30);
    obs->Font.Italic = true;
    // A memo, so that a long note can wrap; it ends at 66, inside the box that closes at 67.
    auto* memo = b->Create<TRpDBMemo>(3, 52, 108, 14);
    memo->DataPipelineName = QLatin1String(ppBDEProtocolo);
    memo->DataField = QStringLiteral("OBSERVACAO");
    arial(memo, 7);
    // Payee block: the seller's line above the bank region.
    ppLabel11 = rotulo(b, nullptr, QStringLiteral("Vendedor:"), 115, 47.5, 16);
    ppLabel11->Name = QStringLiteral("ppLabel11");
    ppDBText9 = campo(b, nullptr, "NOME_VENDEDOR_FAV", 132, 47.5, largura - 134);
    ppDBText9->Name = QStringLiteral("ppDBText9");
    // The region draws no frame and serves only to group the bank lines, so that one Enabled flag
    // covers them all.
    ppRegion1 = b->Create<TRpRegion>(115, 52, largura - 117, 15);
    ppRegion1->Name = QStringLiteral("ppRegion1");
    ppRegion1->Frame = false;
    rotulo(b, ppRegion1, QStringLiteral("Banco:"), 115, 52.5, 14);
    campo(b, ppRegion1, "BANCO_FAV", 130, 52.5, largura - 132);
    rotulo(b, ppRegion1, QStringLiteral("Agência:"), 115, 57, 14);
    campo(b, ppRegion1, "CODIGO_AGENCIA_FAV", 130, 57, 20);
    rotulo(b, ppRegion1, QStringLiteral("Dígito:"), 152, 57, 12);
    campo(b, ppRegion1, "DIGITO_AGENCIA_FAV", 165, 57, 10);
    rotulo(b, ppRegion1, QStringLiteral("Conta:"), 115, 61.5, 14);
    campo(b, ppRegion1, "CONTA_CORRENTE_FORNECEDOR_FAV", 130, 61.5, 20);
    rotulo(b, ppRegion1, QStringLiteral("Dígito:"), 152, 61.5, 12);
    campo(b, ppRegion1, "DIGITO_CONTA_CORRENTE_FAV", 165, 61.5, 10);
    // Signatures.
    const double assinatura = (largura - 16) / 3;
    const char* const assinaturas[] = {"Recepção", "Conferência", "Autorização"};
    for (int i = 0; i < 3; ++i) {
        // The 16 taken off the width are four gaps of 4: both edges and the two between the lines.
        // With a width of 196 each line is 60 long and they start at 4, 68 and 132, the last
        // ending at 192.
        const double left = 4 + i * (assinatura + 4);
        auto* linha = b->Create<TRpShape>(left, 80, assinatura, 0.5);
        linha->Shape = qrsHorLine;
        TRpLabel* l = rotulo(b, nullptr, QString::fromUtf8(assinaturas[i]), left, 81.5, assinatura);
        l->Alignment = taCenter;
    }
    // The cutting line across the band's foot.
    ppLine1 = b->Create<TRpShape>(0, kAlturaProtocolo - 1.5, largura, 1);
    // The line lies at 93.242, in the gap below the frame, which ends at 89.742, so the cut does
    // not touch the frame.
    ppLine1->Name = QStringLiteral("ppLine1");
    ppLine1->Shape = qrsHorLine;
    ppLine1->PenStyle = Qt::DashLine;
}

void TF_Nota_Entrada_Detalhe_Novo::ppProtocoloBeforePrint(TObject*)
{
    // Without the invoice window or its configuration row the country is unknown, and the fields
    // keep the formats they have.
    if (!F_Nota_Entrada_Novo || !F_Nota_Entrada_Novo->Q_ConfigNorva.Active() || F_Nota_Entrada_Novo->Q_ConfigNorva.IsEmpty()) return;
    if (F_Nota_Entrada_Novo->Q_ConfigNorva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsFloat() != kPaisFormatoNumeracao) {
        ppDBText334->DisplayFormat = QStringLiteral("#;0;");
    } else {
        // The masks group the digits from the right and pad the first group with zeros:
        // 10010000123 becomes 001-001-0000123. The title's mask has one more digit at the end.
        ppDBText4->DisplayFormat = QStringLiteral("000-###-#######;0;_");
        ppDBText334->DisplayFormat = QStringLiteral("000-###-#######-#;0;");
    }
}

// Runs before each title's band. The same parts serve every row, so each flag is assigned both
// ways; setting it only to hide would leave it hidden for the titles that follow.
void TF_Nota_Entrada_Detalhe_Novo::ppDetailBand1BeforePrint(TObject*)
{
    // The third protocol of a page lies on the page's foot: nothing to cut there.
    ppLine1->Enabled = ppDetailBand1->Count() != 2;
    const bool vendedor = !Q_Protocolo.FieldByName(QStringLiteral("NOME_VENDEDOR_FAV")).AsString().isEmpty();
    ppLabel11->Enabled = vendedor;
    ppDBText9->Enabled = vendedor;
    // Branch and account vanish along with the bank, even when they are filled in. A bank code
    // missing from the BANCO table still gives a text such as "123 - ", so the region stays.
    ppRegion1->Enabled = !Q_Protocolo.FieldByName(QStringLiteral("BANCO_FAV")).AsString().isEmpty();
}

// Prepares the report, runs the query for the current invoice and shows the preview. The query has
// to stay open while the preview is up, because the report reads its rows from it.
void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(TObject*)
{
    MontaProtocolo();
    // The invoice's protocol.
    Q_Protocolo.Close();
    Q_Protocolo.SQL.Text(NotaEntradaDetalheSQL::Protocolo());
    Q_Protocolo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Protocolo.Open();
    // Going to the last row makes the query fetch everything before the report starts; First then
    // puts it back where printing begins.
    Q_Protocolo.Last();
    Q_Protocolo.First();
    // Without one, nothing to print.
    if (Q_Protocolo.IsEmpty()) {
        Q_Protocolo.Close();
        MessageDlg(QStringLiteral("Não existe Protocolo a ser impresso!"), mtWarning, mbOK, 0);
        return;
    }
    // The preview goes and the query closes however the preview ends.
    ppProtocolo->DeviceType = QStringLiteral("Screen");
    auto preview = std::make_unique<TF_Preview>(this);
    try {
        // The preview gets only a plain pointer; ppProtocolo still owns the report, which outlives
        // the window for the next click.
        preview->Execute(ppProtocolo.get());
    } catch (...) {
        // The preview is destroyed before the query closes, so that no window is left showing a
        // report whose data is gone. The error then goes on to the caller.
        preview.reset();
        Q_Protocolo.Close();
        throw;
    }
    preview.reset();
    Q_Protocolo.Close();
}
