/*
 * Drives the billed-invoice screen of one load list, from the grid's joined query to the state of
 * its buttons. Opening or scrolling the query fires the row handler, which gathers the row, the
 * parameters and the load-list context, passes them to a rule function without side effects and
 * applies its answer. Edits go through the entry window into cached updates, while the insert,
 * post and delete handlers fill defaults, refuse rows and clear dependants. Adding, changing,
 * cancelling, undoing and releasing reopen the queries. The load-list context must exist before a
 * row is inserted, changed or deleted.
 */
#include "billing/invoiced/U_Nota_Faturada.h"
#include "shipping/ContextoRomaneio.h"
#include "billing/invoiced/U_Nota_Fiscal_Cancela.h"
#include "billing/invoiced/U_AtualizaObservacaoNota.h"
#include "billing/invoiced/U_Nota_Faturada_CTRC.h"
#include "shipping/freight/U_GerarFrete.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/bases/C_DetailGrid2.h"
#include "billing/invoiced/U_Nota_Faturada_Volumes.h"
#include "billing/invoiced/U_Receituarios.h"
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Global handle to the open screen, set by the constructor. The remarks dialog and the
// receivable-title callbacks reach the current invoice through it, so code that may run with the
// screen closed has to test it first.
TFormSlot<TF_Nota_Faturada> F_Nota_Faturada;

namespace {
const char* const kDescricaoNotaFaturada =
#include "billing/invoiced/U_Nota_Faturada.dfm.inc"
    ;

// Edit-mask notation: seven required digits, a blank and one more digit. It is set again wherever
// the seal field may have been rebuilt or a row becomes editable.
const QString kMascaraSelo = QStringLiteral("0000000 0");

// The columns the update object writes besides the key and the number.
const QStringList& ColunasGravadasNotaFaturada()
{
    // The UPDATE and the INSERT are both generated from this list, so a column added here reaches
    // the two statements together. Each name also becomes a bind variable, so it must match a
    // field of Q_Nota_Fiscal.
    static const QStringList c = {
        QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ESPECIE"),
        QStringLiteral("SERIE"), QStringLiteral("DATA_SAIDA"), QStringLiteral("DATA_EMISSAO"),
        QStringLiteral("TOTAL_PRODUTOS"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("QUANTIDADE_VOLUMES"),
        QStringLiteral("ESPECIE_VOLUMES"), QStringLiteral("MARCA"), QStringLiteral("SITUACAO"),
        QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("PESO_LIQUIDO"), QStringLiteral("PESO_BRUTO"),
        QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("TIPO_FRETE"),
        QStringLiteral("FRETE"), QStringLiteral("OBSERVACOES"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("OBSERVACOES_CORPO"), QStringLiteral("SELO_FISCAL"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("ALIQUOTA_FRETE"), QStringLiteral("SELO_FISCAL_NUMERO"), QStringLiteral("SELO_FISCAL_DIGITO"),
        QStringLiteral("SELO_FISCAL_SERIE")};
    return c;
}

// The dates are stored without their time of day.
QString ValorGravadoNotaFaturada(const QString& coluna)
{
    // The prefix alone decides: DATA_SAIDA becomes TRUNC(:DATA_SAIDA), while PESO_BRUTO becomes
    // plain :PESO_BRUTO. A new date column whose name starts otherwise would keep its time of day.
    if (coluna.startsWith(QLatin1String("DATA_"))) return QStringLiteral("TRUNC(:%1)").arg(coluna);
    return QLatin1Char(':') + coluna;
}

// A configuration value as a number; a missing one reads as 0.
double NumeroConfiguracaoNotaFaturada(const char* coluna)
{
    const Variant v = LeConfiguracao(QString::fromUtf8(coluna));
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

} // namespace

// Appends to the query's SQL and does not clear it first, so it is meant to run once for each
// query; a second call would join two statements into one text.
TQuery& NomeiaConsultaNotaFaturada(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
    return q;
}

// Same contract as the overload above, for statements whose lines are put together at run time and
// are already QStrings.
TQuery& NomeiaConsultaNotaFaturada(TQuery& q, const char* nome, const QStringList& linhas)
{
    q.Name(QString::fromUtf8(nome));
    for (const QString& l : linhas) q.SQL.Add(l);
    return q;
}

// Exact, case-sensitive match. The two codes share all the packer behaviour in this screen:
// numbering, load-list lines, titles and lots.
bool RamoFrigorifico(const QString& ramo)
{
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

// Anonymous block with a single bind, the invoice key. The titles are found through the
// relationship table and deleted one by one. An invoice without titles runs the loop zero times,
// and then nothing is committed here.
QString SqlExcluiTitulosNota()
{
    return QStringLiteral("BEGIN \n"
                           " FOR REG IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER \n"
                           "              WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) LOOP \n"
                           "   DELETE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = REG.SEQUENCIAL_TITULO_RECEBER; \n"
                           "   COMMIT; \n"
                           " END LOOP; \n"
                           "END;");
}

// Clears the flag and the link together because Q_Distribuido counts a lot only when DISTRIBUIDO
// is 1 and ID_ITEM_SAIDA_PRODUTO is filled; a released lot therefore leaves that count. The lots
// are reached through the invoice's items, and each one is committed on its own.
QString SqlLiberaLotesNota()
{
    return QStringLiteral("BEGIN \n"
                           " FOR REG IN (SELECT L.ID_ITEM_PEDIDO_LOTE FROM NORVA_VEN.ITEM_PEDIDO_LOTE L, NORVA_VEN.ITEM_SAIDA_PRODUTO I \n"
                           "              WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO \n"
                           "                AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA \n"
                           "                AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL \n"
                           "                AND L.DISTRIBUIDO = 1) LOOP \n"
                           "   UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL \n"
                           "    WHERE ID_ITEM_PEDIDO_LOTE = REG.ID_ITEM_PEDIDO_LOTE; \n"
                           "   COMMIT; \n"
                           " END LOOP; \n"
                           "END;");
}

// Works only on its argument: no query, no control. The numbered rules run in order and a later
// one overwrites an earlier one, so moving a rule changes the result. For a packer's distributed
// load list, rule 5 may switch adiciona on, rule 7 switches it off, and rule 10 switches it on
// again for a generated invoice when marchantOuDistribuicao holds and distribuidos is 0.
TSaidaRegrasLinha RegrasLinhaNotaFaturada(const TEntradaRegrasLinha& e)
{
    TSaidaRegrasLinha s;
    const bool frig = RamoFrigorifico(e.ramo);
    // Rule 11 decides this button only outside the packer branches, so a packer's screen keeps
    // whatever state the button had before the scroll.
    s.imprimeDuplicata = e.imprimeDuplicataAntes;
    s.imprimeNota = true;
    // 1
    s.alterarObs = e.situacao == QLatin1String("G");
    // 2
    s.gradeEditavel = e.utilizaSeloFiscal == 1 && e.situacao != QLatin1String("I");
    // The mask is needed only where the seal can be typed, so it follows the grid's editable
    // state.
    s.mascaraSelo = s.gradeEditavel;
    // 3
    s.desfazer = e.situacao != QLatin1String("I") && e.notaSaida == e.maiorNota;
    // 4
    if (e.freteVisivel) {
        // The caption is more than a label: b_Exportacao_FreteClick compares it with "Gerar CTRC"
        // to choose its action. The text has to stay identical here, in AjustaBotaoFrete and in
        // that handler.
        s.freteCaption = e.semCTRC ? QStringLiteral("Gerar CTRC") : QStringLiteral("CTRC");
        s.freteHabilitado = !(e.situacao.startsWith(QLatin1Char('C')) || e.situacao.startsWith(QLatin1Char('R')));
    }
    // 5
    s.adiciona = e.alterarNotaSaida == 1;
    // 6
    if (frig) {
        // Tells the caller that liberarNotas carries a decision. Outside the packer branches the
        // flag is not raised and the caller leaves SpeedButton1 as it is.
        s.liberarNotasDefinido = true;
        s.liberarNotas = e.situacao == QLatin1String("I");
    }
    // 7
    if (frig && e.distribuido) s.adiciona = false;
    // 8
    if (e.descricaoSituacao == QLatin1String("Cancelada") || e.descricaoSituacao == QLatin1String("Denegada")) {
        // Rules 8, 9 and 10 test different values of the same description, so at most one of them
        // applies to a row. This one shuts printing as well, overriding the true set at the top.
        s.cancelar = s.modifica = s.exclui = s.imprimeNota = s.notaFiscalMenu = false;
    }
    // 9
    if (e.descricaoSituacao == QLatin1String("Impressa")) {
        s.modifica = s.exclui = false;
        // A printed invoice can be cancelled but no longer changed or deleted, and cancelling also
        // depends on the user's own permission.
        s.cancelar = e.permiteCancelar;
        s.notaFiscalMenu = true;
        // Reprinting straight from the button is allowed only where forms are not controlled. With
        // controlled forms the invoice has to go back to 'G' first, which is what
        // SpeedButton1Click does.
        s.imprimeNota = e.controlaFormulario == 0;
    }
    // 10
    if (e.descricaoSituacao == QLatin1String("Gerada")) {
        s.imprimeNota = true;
        s.cancelar = false;
        // The user's right to alter invoices governs changing and deleting. With it, deletion is
        // still refused when the same order has a cancelled or denied invoice; without it both
        // buttons go off, while adiciona keeps the value left by the earlier rules.
        if (e.alterarNotaSaida == 1) {
            s.modifica = true;
            s.exclui = !e.pedidoComCanceladas;
            if (e.marchantOuDistribuicao && e.distribuidos == 0) s.adiciona = true;
        } else {
            s.modifica = s.exclui = false;
        }
    }
    // 11
    if (!frig) s.imprimeDuplicata = e.duplicata == QLatin1String("Sim");
    // 12
    if (e.vazio) s.imprimeNota = false;
    // 13
    if (e.ramo == QLatin1String("AGRI")) {
        // Prescriptions are offered only in the AGRI branch, for invoices neither cancelled nor
        // denied and for orders whose operation is not 'R'.
        s.receituarioVisivel = !(e.situacao.startsWith(QLatin1Char('C')) || e.situacao.startsWith(QLatin1Char('R'))) &&
                               e.operacaoPedido != QLatin1String("R");
        // The button moves up to 31 when the add button is hidden and sits at 120 when it is
        // shown. FormShow uses the same two positions.
        s.receituarioTop = e.adicionaVisivel ? 120 : 31;
    }
    return s;
}

// ---------------------------------------------------------------- text routines

QString TF_Nota_Faturada::RetRec(const QString& Rec, int QUANT)
{
    // Right-aligns by padding on the left: "12" with QUANT 5 gives three blanks and "12". Text
    // already longer than QUANT comes back whole, not cut, so a fixed column can still overflow.
    return QString(std::max<qsizetype>(0, QUANT - Rec.size()), QLatin1Char(' ')) + Rec;
}

QString TF_Nota_Faturada::RetZero(const QString& ZEROS, int QUANT)
{
    // Pads with zeros on the left: "45" with QUANT 6 gives "000045". Like RetRec it does not
    // shorten longer text, so "1234567" with 6 comes back unchanged.
    return QString(std::max<qsizetype>(0, QUANT - ZEROS.size()), QLatin1Char('0')) + ZEROS;
}

QString TF_Nota_Faturada::RetSpace(const QString& Space, int QUANT)
{
    // Left-aligns to exactly QUANT characters by adding blanks and then cutting: "ABCDEF" with 4
    // gives "ABCD", and "ABC" with 5 gives "ABC" and two blanks. A zero or negative QUANT gives an
    // empty string.
    return (Space + QString(std::max(0, QUANT), QLatin1Char(' '))).left(std::max(0, QUANT));
}

// ---------------------------------------------------------------- creation

TF_Nota_Faturada::TF_Nota_Faturada(TApplication* app) : TF_EntryGrid2(nullptr)
{
    Name(QStringLiteral("F_Nota_Faturada"));
    F_Nota_Faturada = this;
    // The application frees the screen at its end unless someone freed it first.
    RegisterWithApplication(app);

    DS_Nota_Fiscal = NovaFonteNomeada(this, QStringLiteral("DS_Nota_Fiscal"), &Q_Nota_Fiscal);
    DS_Peso_Romaneio = NovaFonteNomeada(this, QStringLiteral("DS_Peso_Romaneio"), &Q_Peso_Romaneio);
    // The queries get their text before anything below reads it, such as the copy of the print
    // statement taken into sql_impressao.
    MontaConsultas();
    PreparaImpressoras();

    // The control pointers are filled by these bindings, so every line that touches a button, the
    // grid or a menu item has to come after the builder.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaFaturada), QStringLiteral("billing/invoiced/U_Nota_Faturada.dfm"))
        .BIND_MEMBER(B_Desfazer)
        .BIND_MEMBER(b_imprime_nota)
        .BIND_MEMBER(b_imprime_boleto)
        .BIND_MEMBER(b_imprime_duplicata)
        .BIND_MEMBER(b_Selecionar)
        .BIND_MEMBER(b_volumes)
        .BIND_MEMBER(b_Exportacao_Frete)
        .BIND_MEMBER(SpeedButton2)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(b_ordem_entrega)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Panel2)
        .BIND_MEMBER(pnlLegenda)
        .BIND_MEMBER(Label1)
        .BIND_MEMBER(Label2)
        .BIND_MEMBER(Label3)
        .BIND_MEMBER(Label4)
        .BIND_MEMBER(Label5)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(b_Adiciona)
        .BIND_MEMBER(b_modifica)
        .BIND_MEMBER(b_excluir)
        .BIND_MEMBER(b_Cancelar)
        .BIND_MEMBER(b_receituario)
        .BIND_MEMBER(PopupMenu2)
        .BIND_MEMBER(Adiciona1)
        .BIND_MEMBER(Modifica1)
        .BIND_MEMBER(Exclui2)
        .BIND_MEMBER(Cancela1)
        .BIND_MEMBER(NotaFiscal1)
        .BIND_MEMBER(Boleto1)
        .BIND_MEMBER(SelecionarTodos1)
        .BIND_MEMBER(Duplicata1)
        .BIND_MEMBER(Legenda1);
    Caption(QStringLiteral("Notas Faturadas"));
    // Adds multiple selection to the options the form description set, instead of replacing them.
    // Release, freight and the remarks update all work from SelectedRows.
    DBGrid1->Options(DBGrid1->Options() | dgMultiSelect);

    // The seal columns on light yellow, the dates on light cyan.
    constexpr TColor kAmareloSelo = TColor(11599871);
    constexpr TColor kCianoData = TColor(16777183);
    struct ColunaGrade { const char* campo; const char* titulo; int largura; bool soLeitura; TColor cor; TAlignment alinhamento; };
    // The order is part of the contract: FormShow and Q_Nota_FiscalAfterInsert address columns by
    // position, with 4 for Razão Social, 5 for Fantasia and 10 for the seal number. Insert a
    // column before them and those indexes must change too. Fantasia starts at width 0, which
    // hides it until FormShow chooses between the two names.
    static const ColunaGrade colunas[] = {
        {"NUMERO_PEDIDO", "Pedido", 51, true, clWindow, taRightJustify},
        {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 52, false, clWindow, taLeftJustify},
        {"NOTA_SAIDA", "Nota Fiscal", 61, true, clWindow, taLeftJustify},
        {"CODIGO_CLIENTE", "Cliente", 60, true, clWindow, taLeftJustify},
        {"RAZAO_SOCIAL", "Razão Social", 192, true, clWindow, taLeftJustify},
        {"NOME_FANTAZIA", "Fantasia", 0, true, clWindow, taLeftJustify},
        {"VALOR_TOTAL", "Valor", 79, true, clWindow, taLeftJustify},
        {"DESCRICAO_SITUACAO", "Situação", 57, true, clWindow, taLeftJustify},
        {"BOLETO", "Boleto", 36, true, clWindow, taCenter},
        {"DUPLICATA", "Duplicata", 51, true, clWindow, taCenter},
        {"SELO_FISCAL_NUMERO", "Selo Fiscal", 70, false, kAmareloSelo, taLeftJustify},
        {"SELO_FISCAL_DIGITO", "Díg.", 29, false, kAmareloSelo, taLeftJustify},
        {"SELO_FISCAL_SERIE", "Serie", 64, false, kAmareloSelo, taLeftJustify},
        {"DATA_EMISSAO", "Emissão", 70, false, kCianoData, taLeftJustify},
        {"DATA_SAIDA", "Saída", 70, false, kCianoData, taLeftJustify}};
    for (const ColunaGrade& c : colunas) {
        TColumn* col = DBGrid1->Columns.Add();
        col->FieldName(QString::fromUtf8(c.campo));
        col->Title.Caption = QString::fromUtf8(c.titulo);
        col->Width(c.largura);
        // A column marked editable can still be locked by the row rules, which set the whole grid
        // read-only unless the seal is in use and the invoice is not yet printed.
        col->ReadOnly = c.soLeitura;
        col->Color = c.cor;
        col->Alignment = c.alinhamento;
    }

    // The base form opens this dataset in its own FormShow.
    MainTable = &Q_Nota_Fiscal;
    F_Nota_Faturada_Volumes = new TF_Nota_Faturada_Volumes(this, DS_Nota_Fiscal);
    F_Receituarios = new TF_Receituarios(this);
    Q_Receituario.Name(QStringLiteral("Q_Receituario"));
    // The filter reads the shared key list under key 0, the same key SpeedButton1Click clears and
    // refills for its own selection. The list has to be loaded for the purpose at hand right
    // before a statement uses it.
    Q_Receituario.SQL.Text(SqlReceituarios(QString(),
                                           QStringLiteral("   AND E.ID_EMISSAO_RECEITUARIO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)")));
    F_Faturamento_Nota_Saida = new TF_Faturamento_Nota_Saida(ContextoEntrada);
    // The receivable-title window reads whether this screen and its entry window are open,
    // and the current invoice's row.
    TF_Titulo_Receber_Novo_Detalhe::LeEntradaNotaSaida = [] { return F_Nota_Faturada && F_Nota_Faturada->F_Faturamento_Nota_Saida; };
    TF_Titulo_Receber_Novo_Detalhe::LeNotaFaturada = []() -> const TDataSet* { return F_Nota_Faturada ? &F_Nota_Faturada->Q_Nota_Fiscal : nullptr; };
    Grid = DBGrid1;
    sql_impressao = Q_Imprime_Nota.SQL.Text();

    // The dataset events carry the screen's rules: scrolling refreshes the buttons, inserting
    // fills defaults, and the post and delete events validate and clean up. They fire for changes
    // made through the entry window too, because it works on this same dataset.
    Q_Nota_Fiscal.AfterScroll = [this](TDataSet*) { Q_Nota_FiscalAfterScroll(); };
    Q_Nota_Fiscal.AfterInsert = [this](TDataSet*) { Q_Nota_FiscalAfterInsert(); };
    Q_Nota_Fiscal.BeforePost = [this](TDataSet*) { Q_Nota_FiscalBeforePost(); };
    Q_Nota_Fiscal.AfterPost = [this](TDataSet*) { Q_Nota_FiscalAfterPost(); };
    b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    B_Desfazer->OnClick = [this](TObject* s) { B_DesfazerClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    b_Cancelar->OnClick = [this](TObject* s) { b_CancelarClick(s); };
    b_Exportacao_Frete->OnClick = [this](TObject* s) { b_Exportacao_FreteClick(s); };
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const QRect& r, int c, TColumn* col, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, c, col, st);
    };
    b_excluir->OnClick = [this](TObject* s) { b_excluirClick(s); };
    b_volumes->OnClick = [this](TObject* s) { b_volumesClick(s); };
    Q_Nota_Fiscal.BeforeDelete = [this](TDataSet*) { Q_Nota_FiscalBeforeDelete(); };
    Q_Nota_Fiscal.AfterDelete = [this](TDataSet*) { Q_Nota_FiscalAfterDelete(); };
    b_Selecionar->OnClick = [this](TObject* s) { b_SelecionarClick(s); };
    LigaMenu();
    LigaImpressao();
    DoCreate();
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    // Runs in the destructor body, while the queries and the entry window still exist.
    BeforeDestruction();
    // The entry window is bound to Q_Nota_Fiscal: it goes before the queries do.
    delete F_Faturamento_Nota_Saida;
    // LeEntradaNotaSaida tests this pointer, so it must read as null once the window is gone.
    F_Faturamento_Nota_Saida = nullptr;
}

void TF_Nota_Faturada::LigaMenu()
{
    // Each item acts through its button, only while that button may be pressed.
    auto pelo = [](TMenuItem* item, TSpeedButton* botao, bool precisaVisivel) {
        // The button pointer is captured by value, so the bindings must already be done. With
        // precisaVisivel false a hidden but enabled button still answers its menu item; that
        // applies to cancelling and the three print items. Add, change and delete need the button
        // visible as well, because FormShow hides them when manual billing is off.
        item->OnClick = [botao, precisaVisivel](TObject*) {
            if (botao->Enabled() && (!precisaVisivel || botao->Visible())) botao->Click();
        };
    };
    pelo(Adiciona1, b_Adiciona, true);
    pelo(Modifica1, b_modifica, true);
    pelo(Exclui2, b_excluir, true);
    pelo(Cancela1, b_Cancelar, false);
    pelo(NotaFiscal1, b_imprime_nota, false);
    pelo(Boleto1, b_imprime_boleto, false);
    pelo(Duplicata1, b_imprime_duplicata, false);
    SelecionarTodos1->OnClick = [this](TObject* s) { b_SelecionarClick(s); };
    // Double-clicking a row is a shortcut for changing it, under the same two conditions as the
    // menu item.
    DBGrid1->OnDblClick = [this](TObject*) {
        if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
    };
}

// The design values of the six pages: lines, columns, lines per inch, pitch. The rest is
// common to all: the Epson model (its command table is the custom Epson set), port
// LPT1, accents transliterated, the system print manager, one copy, no preview.
void TF_Nota_Faturada::PreparaImpressoras()
{
    struct DesenhoPagina { TRDprint* pagina; int linhas, colunas; TLPP lpp; TFonteTamanho cpp; };
    const DesenhoPagina paginas[] = {
        {&RDprint, 72, 170, Seis, S20cpp}, {&RDprint1, 64, 80, Oito, S17cpp},
        {&RDPrintDup, 36, 80, Seis, S10cpp}, {&RDprint2, 66, 80, Seis, S12cpp},
        {&RDprint3, 66, 80, Seis, S12cpp}, {&RDprint4, 66, 80, Seis, S10cpp}};
    for (const DesenhoPagina& d : paginas) {
        // Each page keeps its own size, line spacing and pitch, so a change to one layout's row in
        // the table leaves the other five alone.
        d.pagina->TamanhoQteLinhas = d.linhas;
        d.pagina->TamanhoQteColunas = d.colunas;
        d.pagina->TamanhoQteLPP = d.lpp;
        d.pagina->FonteTamanhoPadrao = d.cpp;
        d.pagina->Impressora = Epson;
        d.pagina->PortaComunicacao = QStringLiteral("LPT1");
        d.pagina->Acentuacao = Transliterate;
        d.pagina->UsaGerenciadorImpr = true;
        d.pagina->NumeroDeCopias = 1;
        d.pagina->OpcoesPreview.Preview = false;
    }
    // Only RDprint gets a cancel handler; the other pages keep their default behaviour.
    RDprint.OnCancel = [this](TRDprint& s) { RDprintCancel(s); };
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->Name(QStringLiteral("PrintDialog1"));
}

void TF_Nota_Faturada::RDprintCancel(TRDprint&)
{
    // Abort raises the silent exception, which unwinds the printing routine that was running
    // without showing an error box.
    Abort();
}

void TF_Nota_Faturada::pula_linha(TObject*)
{
    // Feeds as many lines as the member num holds when it is called, so the caller sets num first.
    // Zero or a negative value feeds none.
    for (int i = 0; i < num; ++i) F.Linha();
}

void TF_Nota_Faturada::MontaConsultas()
{
    // The inner select is wrapped so that outer clauses can use its computed columns by name. A
    // load list of 0 returns no rows, which is what Romaneio() yields without a context. NVL on
    // ORIGEM keeps invoices with no origin, since NULL <> 'M' is not true in Oracle.
    // ALTERAR_NOTA_SAIDA belongs to the connected database user and repeats on each row.
    // MAIOR_NOTA is the highest number in the list: with 101, 102 and 103, only 103 can be undone.
    NomeiaConsultaNotaFaturada(Q_Nota_Fiscal, "Q_Nota_Fiscal", {
        "SELECT X.* FROM (",
        " SELECT DISTINCT P.NUMERO_PEDIDO, NVL(P.MERCADO, 'I') TIPO_MERCADO, NS.*,",
        "   SUBSTR(NORVA_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) CODIGO_NATUREZA_OPERACAO,",
        "   SUBSTR(NORVA_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) DESCRICAO_NATUREZA_OPERACAO,",
        "   CP.DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO, CP.SERIE_CATEGORIA, CP.ESPECIE_CATEGORIA,",
        "   CP.GERA_DOC_SEM_VALIDADE_FISCAL,",
        "   T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,",
        "   DECODE(NS.SITUACAO, 'G', 'Gerada', 'I', 'Impressa', 'C', 'Cancelada', 'R', 'Denegada', '') DESCRICAO_SITUACAO,",
        "   DECODE(EC.TIPO, 'CO', 'Sim', 'Não') BOLETO,",
        "   DECODE(EC.TIPO, 'CA', 'Sim', 'Não') DUPLICATA,",
        "   COUNT(*) OVER () LINHA,",
        "   MAX(NS.NOTA_SAIDA) OVER () MAIOR_NOTA,",
        "   F.ALTERAR_NOTA_SAIDA,",
        "   PA.CODIGO_PAIS, NORVA.SO_NUMERO(E.CGC) CNPJ, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,",
        "   (SELECT COUNT(1) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT",
        "     WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
        "       AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) EXISTE_TITULO",
        "  FROM NORVA_MAT.NOTA_SAIDA NS",
        "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
        "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
        "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA",
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA",
        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
        "  LEFT JOIN NORVA_RH.FUNCIONARIO F ON F.USERNAME = USER",
        "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA",
        "  LEFT JOIN NORVA_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS",
        " WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio",
        "   AND NS.SEQUENCIAL_ROMANEIO > 0",
        "   AND NS.SEQUENCIAL_NOTA_SAIDA > 0",
        "   AND NVL(NS.ORIGEM, ' ') <> 'M'",
        ") X",
        "/* Clausula WHERE */",
        "/* Clausula ORDER BY */",
        "ORDER BY X.NOTA_SAIDA"});
    // Posted rows stay in memory until the updates are applied. The select joins many tables, so
    // the writing is left to the statements of Upd_Nota_Fiscal, which touch NOTA_SAIDA alone.
    Q_Nota_Fiscal.CachedUpdates(true);
    Upd_Nota_Fiscal.Name(QStringLiteral("Upd_Nota_Fiscal"));
    {
        QStringList sets, cols, vals;
        for (const QString& c : ColunasGravadasNotaFaturada()) {
            // For DATA_SAIDA this yields "DATA_SAIDA = TRUNC(:DATA_SAIDA)" in the SET list, and
            // the same value expression goes to the INSERT. Names and values are collected in one
            // loop so that their positions match.
            sets << QStringLiteral("  %1 = %2").arg(c, ValorGravadoNotaFaturada(c));
            cols << c;
            vals << ValorGravadoNotaFaturada(c);
        }
        Upd_Nota_Fiscal.ModifySQL.Add(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET"));
        Upd_Nota_Fiscal.ModifySQL.Add(sets.join(QLatin1String(",\n")));
        // The OLD_ prefix binds the key as it was read, so the row is found even if the key field
        // was edited. The invoice number is absent from the UPDATE and written only by the INSERT.
        Upd_Nota_Fiscal.ModifySQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"));
        Upd_Nota_Fiscal.InsertSQL.Add(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ") +
                                      cols.join(QLatin1String(", ")) + QLatin1Char(')'));
        Upd_Nota_Fiscal.InsertSQL.Add(QStringLiteral(" VALUES (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, ") +
                                      vals.join(QLatin1String(", ")) + QLatin1Char(')'));
        Upd_Nota_Fiscal.DeleteSQL.Add(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"));
    }
    Q_Nota_Fiscal.UpdateObject(&Upd_Nota_Fiscal);

    // Leaves out cancelled and denied invoices, which the grid still lists. With invoices of 100
    // and 50, the second one cancelled, the grid shows two rows and the total reads 100. NVL turns
    // an empty sum into 0.
    NomeiaConsultaNotaFaturada(Q_Total, "Q_Total", {
        "SELECT NVL(SUM(NS.VALOR_TOTAL), 0) VALOR_TOTAL FROM NORVA_MAT.NOTA_SAIDA NS",
        " WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio",
        "   AND NS.SITUACAO NOT IN ('C', 'R')",
        "   AND NS.SEQUENCIAL_NOTA_SAIDA > 0"});
    // Sums item weights under the same exclusion as Q_Total, so the weight and the value describe
    // the same set of invoices.
    NomeiaConsultaNotaFaturada(Q_Peso_Romaneio, "Q_Peso_Romaneio", {
        "SELECT NVL(SUM(I.PESO), 0) PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_MAT.NOTA_SAIDA NS",
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
        "   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
        "   AND NS.SITUACAO NOT IN ('C', 'R')"});
    NomeiaConsultaNotaFaturada(Q_Parametros, "Q_Parametros", {
        "SELECT IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE, IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA,",
        "       DESCONTO_FRETE_ITEM, CFOP_FRETE_DE, CFOP_FRETE_FE, FORNECEDOR_FRETE, TRAVAR_FAT_VALOR_DIVERGENTE",
        "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"});
    // Serves as a yes-or-no question: it returns a row only when the load list's carrier has the
    // same CGC as a company of the TRAN branch. FormShow looks at IsEmpty and nothing else.
    NomeiaConsultaNotaFaturada(Q_Romaneio, "Q_Romaneio", {
        "SELECT R.CODIGO_EMPRESA, R.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.TRANSPORTADORA T",
        " WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA",
        "   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
        "   AND T.CGC IN (SELECT E.CGC FROM NORVA_FIS.EMPRESA E WHERE E.RAMO_ATIVIDADE = 'TRAN')"});
    // Each row is an active invoice of the load list still without freight. An empty result
    // therefore means nothing is left to generate, which also holds for a list without active
    // invoices.
    NomeiaConsultaNotaFaturada(Q_VerificaFreteCTRC, "Q_VerificaFreteCTRC", {
        "SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA NS",
        " WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
        "   AND NS.SITUACAO NOT IN ('C', 'R')",
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.FRETE_CTRC FC WHERE FC.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"});
    NomeiaConsultaNotaFaturada(Q_VerificaMarchant, "Q_VerificaMarchant", {
        "SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.PEDIDO P, NORVA_FIN.REPRESENTANTE R",
        " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE",
        "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
        "   AND R.ID_TIPO_COMISSAO = 3"});
    NomeiaConsultaNotaFaturada(Q_VerificaDistribuicao, "Q_VerificaDistribuicao", {
        "SELECT COUNT(1) QUANTIDADE FROM NORVA_VEN.ROMANEIO R",
        " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.DISTRIBUIR = 'C'"});
    // Counts lots both flagged as distributed and tied to an invoice item. It stays open after
    // EscolheSQLDuplicata, because the row handler reads its quantity on later scrolls.
    NomeiaConsultaNotaFaturada(Q_Distribuido, "Q_Distribuido", {
        "SELECT COUNT(*) QUANTIDADE FROM NORVA_VEN.ITEM_PEDIDO_LOTE L, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PEDIDO P",
        " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO",
        "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
        "   AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio",
        "   AND L.DISTRIBUIDO = 1",
        "   AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL"});
    // Looks at the order, not the invoice: one cancelled or denied invoice is enough to block
    // deleting the order's other invoices.
    NomeiaConsultaNotaFaturada(Q_VerificaBExcluir, "Q_VerificaBExcluir", {
        "SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA NS",
        " WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido AND NS.SITUACAO IN ('C', 'R')"});
    // Stores one number in three places inside a single block: the invoice, its titles and the
    // company's sequence. The commit comes last, so the three change together. Advance titles are
    // skipped, and titles tied to the order but not yet to an invoice are renumbered as well.
    NomeiaConsultaNotaFaturada(Q_Atualiza_Nota, "Q_Atualiza_Nota", {
        "BEGIN",
        "  UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota",
        "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;",
        "  UPDATE NORVA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;",
        "  UPDATE NORVA_FIN.TITULO_RECEBER",
        "     SET NUMERO_TITULO = TO_CHAR(:nota) || SUBSTR(NUMERO_TITULO, NORVA.POS(NUMERO_TITULO, '-'))",
        "   WHERE NVL(TITULO_ADIANTAMENTO, 0) = 0",
        "     AND SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R",
        "                                        WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido",
        "                                          AND (R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        "                                               OR R.SEQUENCIAL_NOTA_SAIDA IS NULL));",
        "  UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;",
        "  COMMIT;",
        "END;"});
    MontaConsultasImpressao();
}

// ---------------------------------------------------------------- interfaces

double TF_Nota_Faturada::Romaneio() const
{
    // Without a load-list context the answer is 0. The main query asks for keys above 0, so the
    // screen then shows an empty grid.
    return ContextoRomaneioAtual() ? NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("sequencial_romaneio")) : 0;
}

// Reopens the invoices and their total for one load list and returns to the invoice that was
// current. The key is read before Close, because the rows are gone afterwards, and stays null when
// the query was closed or empty.
void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio)
{
    const Variant chave = Q_Nota_Fiscal.Active() && !Q_Nota_Fiscal.IsEmpty()
                              ? Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
                              : Variant();
    Q_Nota_Fiscal.Close();
    Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).AsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal.Open();
    // The formats are set after Open, on the fields of the new result. FindField lets a column
    // that is absent be passed over.
    for (const char* c : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
        if (TField* f = Q_Nota_Fiscal.FindField(QString::fromUtf8(c))) f->DisplayFormat(QStringLiteral(",0.00"));
    if (!chave.IsNull()) Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave);
    // Reopened with the same parameter, so that Label4 does not show the total of the previous
    // state.
    Q_Total.Close();
    Q_Total.ParamByName(QStringLiteral("romaneio")).AsFloat(Sequencial_Romaneio);
    Q_Total.Open();
}

void TF_Nota_Faturada::CalculaPeso()
{
    Q_Peso_Romaneio.Close();
    Q_Peso_Romaneio.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(Romaneio());
    Q_Peso_Romaneio.Open();
}

void TF_Nota_Faturada::AtualizaTotais()
{
    // LINHA is a count over the whole result and is repeated on each row, so it does not matter
    // which row is current.
    Label3->Caption(QString::number(static_cast<long long>(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("LINHA")))));
    Label4->Caption(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(Q_Total, QStringLiteral("VALOR_TOTAL"))));
}

// ---------------------------------------------------------------- show

void TF_Nota_Faturada::LeEstadoDaTela()
{
    const Variant empresa = EmpresaAtual();
    // Reads one parameter of the current company. Null becomes 0 and a fraction is cut off, so the
    // comparisons with 1 made later treat a missing setting as switched off.
    auto par = [&](const char* coluna) {
        const Variant v = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QString::fromUtf8(coluna),
                                     QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
        return v.IsNull() ? 0 : static_cast<int>(v.ToDouble());
    };
    utiliza_nfe = par("UTILIZA_NFE");
    tipo_ambiente = par("IDENTIFICACAO_AMBIENTE_NFE");
    tipo_emissor = par("TIPO_EMISSOR");
    // Closes the way for inserts: Q_Nota_FiscalAfterInsert refuses a row unless b_AdicionaClick
    // has set this to 1.
    novo_registro = 0;
    controla_formulario = NumeroConfiguracaoNotaFaturada("controla_formulario");
    forma_faturamento = LeConfiguracao(QStringLiteral("forma_faturamento")).ToString();
}

void TF_Nota_Faturada::AjustaBotaoFrete()
{
    // The question is put for the whole load list, not for the current invoice: one active invoice
    // without freight is enough for "Gerar CTRC".
    Q_VerificaFreteCTRC.Close();
    Q_VerificaFreteCTRC.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(Romaneio());
    Q_VerificaFreteCTRC.Open();
    b_Exportacao_Frete->Caption(Q_VerificaFreteCTRC.IsEmpty() ? QStringLiteral("CTRC") : QStringLiteral("Gerar CTRC"));
}

// Chooses the text used to print duplicates. Outside the packer branches it is the common
// statement. A packer gets the marchant statement when the load list is marchant or distributed.
// Otherwise it gets the MetodoC one, replaced by the one without titles when some order belongs to
// a representative with commission type 3. With frigorifico true the context must exist, because
// it is read without a test.
void TF_Nota_Faturada::EscolheSQLDuplicata(bool frigorifico)
{
    if (!frigorifico) {
        sql_impressao_duplicata = Q_Impressao_Duplicata.SQL.Text();
        return;
    }
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    const bool marchantOuDistribuicao = NumeroCampo(rom, QStringLiteral("marchant")) > 0 ||
                                        TextoCampo(rom, QStringLiteral("distribuir")) == QLatin1String("C");
    if (!marchantOuDistribuicao) {
        sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.SQL.Text();
        if (!Q_Nota_Fiscal.IsEmpty()) {
            Q_VerificaMarchant.Close();
            Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                .AsFloat(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_ROMANEIO")));
            Q_VerificaMarchant.Open();
            if (NumeroCampo(Q_VerificaMarchant, QStringLiteral("QUANTIDADE")) > 0)
                sql_impressao_duplicata = Q_DuplicataSemTitulo.SQL.Text();
        }
        return;
    }
    sql_impressao_duplicata = Q_Duplicata_Marchant.SQL.Text();
    Q_Distribuido.Close();
    Q_Distribuido.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(Romaneio());
    Q_Distribuido.Open();
    // With no lot distributed yet, adding and deleting depend on the user's right to alter
    // invoices. These states replace those of the row rules until the next scroll runs the rules
    // again.
    if (NumeroCampo(Q_Distribuido, QStringLiteral("quantidade")) <= 0) {
        const bool pode = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("alterar_nota_saida")) == 1;
        b_Adiciona->Enabled(pode);
        b_excluir->Enabled(pode);
    } else if (F_Gera_Nota_Saida) {
        // Opened over the invoice-generation screen, distributed invoices may be deleted.
        b_excluir->Enabled(true);
    }
}

void TF_Nota_Faturada::FormShow(TObject* Sender)
{
    const double romaneio = Romaneio();
    // The base opens the main query: it needs the load list already.
    Q_Nota_Fiscal.Close();
    // Set before the base handler runs, and again by Ativa_Query further down, once the parameters
    // that the row rules need have been read.
    Q_Nota_Fiscal.ParamByName(QStringLiteral("romaneio")).AsFloat(romaneio);
    TF_EntryGrid2::FormShow(Sender);
    // Has to precede Ativa_Query: opening the rows runs the rules, and they read
    // controla_formulario. Q_Parametros is opened before it for the same reason, as it tells the
    // rules whether seals are in use.
    LeEstadoDaTela();
    Caption(QStringLiteral("Notas Faturadas  -  Romaneio: ") + FormatFloat(QStringLiteral("0"), romaneio));

    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa"))
        .AsFloat(ContextoRomaneioAtual() ? NumeroCampo(ContextoRomaneioAtual()->Q_Empresa, QStringLiteral("codigo_empresa")) : 0);
    Q_Parametros.Open();
    const bool selo = NumeroCampo(Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1;
    // Column 10 is the seal number. A width of 0 hides it while its position stays, so the other
    // indexes used here remain valid.
    DBGrid1->Columns[10]->Width(selo ? 70 : 0);

    // Undoing a billing is offered only when the configured billing form is 'P'.
    B_Desfazer->Visible(forma_faturamento == QLatin1String("P"));
    const bool manual = NumeroConfiguracaoNotaFaturada("faturamento_manual") == 1;
    // Manual billing shows or hides the buttons and their menu items together. LigaMenu tests the
    // buttons' visibility, so a mismatch would leave a menu item that does nothing.
    for (TSpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->Visible(manual);
    for (TMenuItem* m : {Adiciona1, Modifica1, Exclui2}) m->Visible(manual);

    Label3->Caption(QString());
    Label4->Caption(QString());
    Ativa_Query(romaneio);
    Q_Nota_Fiscal.First();
    if (selo)
        if (TField* f = Q_Nota_Fiscal.FindField(QStringLiteral("SELO_FISCAL_NUMERO"))) f->EditMask(kMascaraSelo);
    AtualizaTotais();

    // The branch is taken from the first invoice's company and decides the layout for the whole
    // screen, whereas the row handler looks the branch up again for each row.
    ramoPrimeiraNota_ = RamoAtividadeEmpresa(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA")));
    const bool outr = ramoPrimeiraNota_ == QLatin1String("OUTR");
    b_volumes->Visible(outr);
    b_volumes->Width(outr ? 102 : 1);

    Q_Romaneio.Close();
    Q_Romaneio.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
    Q_Romaneio.Open();
    // Freight is offered when it is configured or when the load list's carrier is one of the
    // group's TRAN companies; either reason is enough.
    const bool frete = NumeroConfiguracaoNotaFaturada("EXPORTACAO_FRETE") == 1 || !Q_Romaneio.IsEmpty();
    b_Exportacao_Frete->Visible(frete);
    b_Exportacao_Frete->Width(frete ? 75 : 1);
    if (frete) AjustaBotaoFrete();

    Q_VerificaMarchant.Close();
    Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    Q_VerificaMarchant.Open();
    Q_VerificaDistribuicao.Close();
    Q_VerificaDistribuicao.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(romaneio);
    Q_VerificaDistribuicao.Open();

    const bool frig = RamoFrigorifico(ramoPrimeiraNota_);
    if (!frig) {
        // Outside the packer branches the legal name fills the space and the trade name is hidden.
        // Packers get the reverse, with 192 instead of 225 for the trade name when the seal column
        // takes up room.
        DBGrid1->Columns[4]->Width(225);
        DBGrid1->Columns[5]->Width(0);
        SpeedButton1->Visible(false);
    } else {
        if (ContextoRomaneioAtual() && ContextoRomaneioAtual()->distribuido) b_Adiciona->Enabled(false);
        DBGrid1->Columns[4]->Width(0);
        DBGrid1->Columns[5]->Width(selo ? 192 : 225);
        // Releasing invoices for a new printing makes sense only with controlled forms, and not
        // when all three NF-e settings are 1. With controla_formulario 1 and utiliza_nfe 0 the
        // button shows; with the three settings at 1 it is hidden.
        SpeedButton1->Visible(controla_formulario == 1 && !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
    }
    // The context is tested here because the packer path of EscolheSQLDuplicata reads it directly.
    // Without a context the common statement is chosen.
    EscolheSQLDuplicata(frig && ContextoRomaneioAtual());
    CalculaPeso();

    const Variant cancelar = BuscaValor(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("CANCELAR_PEDIDO"),
                                        QStringLiteral("USERNAME"), {}, UsuarioAtual().trimmed());
    Permite_Cancelar = !cancelar.IsNull() && cancelar.ToDouble() == 1;
    // The permission is read only now, after the row rules ran with its earlier value, so the
    // cancel button is set again for the current row.
    b_Cancelar->Enabled(TextoCampo(Q_Nota_Fiscal, QStringLiteral("situacao")) == QLatin1String("I") && Permite_Cancelar);

    const bool agri = ramoPrimeiraNota_ == QLatin1String("AGRI");
    b_ordem_entrega->Visible(agri);
    b_receituario->Visible(agri && TextoCampo(Q_Nota_Fiscal, QStringLiteral("Situacao")) == QLatin1String("I") &&
                           TextoCampo(Q_Nota_Fiscal, QStringLiteral("Operacao_Pedido")) != QLatin1String("R"));
    b_receituario->Top(b_Adiciona->Visible() ? 120 : 31);
    // The row rules ran when the rows were opened; the buttons set here stand.
}

// ---------------------------------------------------------------- row change

void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll()
{
    // An inserted row has no values yet and a closed query has no row, so the buttons stay as they
    // were in both cases.
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.State() == dsInsert) return;
    TEntradaRegrasLinha e;
    e.vazio = Q_Nota_Fiscal.IsEmpty();
    e.situacao = TextoCampo(Q_Nota_Fiscal, QStringLiteral("SITUACAO"));
    e.descricaoSituacao = TextoCampo(Q_Nota_Fiscal, QStringLiteral("DESCRICAO_SITUACAO"));
    e.ramo = RamoAtividadeEmpresa(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA")));
    e.operacaoPedido = TextoCampo(Q_Nota_Fiscal, QStringLiteral("OPERACAO_PEDIDO"));
    e.duplicata = TextoCampo(Q_Nota_Fiscal, QStringLiteral("DUPLICATA"));
    e.notaSaida = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("NOTA_SAIDA"));
    e.maiorNota = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("MAIOR_NOTA"));
    e.alterarNotaSaida = static_cast<int>(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("ALTERAR_NOTA_SAIDA")));
    e.utilizaSeloFiscal = static_cast<int>(NumeroCampo(Q_Parametros, QStringLiteral("UTILIZA_SELO_FISCAL")));
    e.controlaFormulario = controla_formulario;
    e.permiteCancelar = Permite_Cancelar;
    e.distribuido = ContextoRomaneioAtual() && ContextoRomaneioAtual()->distribuido;
    e.freteVisivel = b_Exportacao_Frete->Visible();
    // The freight query runs on each scroll only while the button is visible. A non-empty result
    // means some invoice still lacks its CTRC.
    if (e.freteVisivel) {
        AjustaBotaoFrete();
        e.semCTRC = !Q_VerificaFreteCTRC.IsEmpty();
    }
    // These are exactly the conditions under which rule 10 looks at pedidoComCanceladas, so the
    // other rows are spared a query.
    if (e.descricaoSituacao == QLatin1String("Gerada") && e.alterarNotaSaida == 1) {
        Q_VerificaBExcluir.Close();
        Q_VerificaBExcluir.ParamByName(QStringLiteral("sequencial_pedido"))
            .AsFloat(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO")));
        Q_VerificaBExcluir.Open();
        e.pedidoComCanceladas = !Q_VerificaBExcluir.IsEmpty();
    }
    if (ContextoRomaneioAtual()) {
        const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
        e.marchantOuDistribuicao = NumeroCampo(rom, QStringLiteral("marchant")) > 0 ||
                                   TextoCampo(rom, QStringLiteral("distribuir")) == QLatin1String("C");
    }
    // While the distribution count has not been read, 1 stands in for it. Rule 10 tests for 0, so
    // an unknown count does not enable adding.
    e.distribuidos = Q_Distribuido.Active() ? NumeroCampo(Q_Distribuido, QStringLiteral("quantidade")) : 1;
    e.adicionaVisivel = b_Adiciona->Visible();
    // Passed in so that a packer's row can hand the same state back.
    e.imprimeDuplicataAntes = b_imprime_duplicata->Enabled();

    // All inputs are gathered before this call and all controls are set after it, so a new
    // condition goes into the rule function and its input struct, not into the lines below.
    const TSaidaRegrasLinha s = RegrasLinhaNotaFaturada(e);
    SpeedButton2->Enabled(s.alterarObs);
    DBGrid1->ReadOnly(!s.gradeEditavel);
    if (s.mascaraSelo)
        if (TField* f = Q_Nota_Fiscal.FindField(QStringLiteral("SELO_FISCAL_NUMERO"))) f->EditMask(kMascaraSelo);
    B_Desfazer->Enabled(s.desfazer);
    // Hidden freight leaves the rule's caption unset, so neither caption nor state is copied then.
    if (e.freteVisivel) {
        b_Exportacao_Frete->Caption(s.freteCaption);
        b_Exportacao_Frete->Enabled(s.freteHabilitado);
    }
    b_Adiciona->Enabled(s.adiciona);
    if (s.liberarNotasDefinido) SpeedButton1->Enabled(s.liberarNotas);
    b_Cancelar->Enabled(s.cancelar);
    b_modifica->Enabled(s.modifica);
    b_excluir->Enabled(s.exclui);
    b_imprime_nota->Enabled(s.imprimeNota);
    NotaFiscal1->Enabled(s.notaFiscalMenu);
    b_imprime_duplicata->Enabled(s.imprimeDuplicata);
    b_receituario->Visible(s.receituarioVisivel);
    if (s.receituarioVisivel) b_receituario->Top(s.receituarioTop);
}

// ---------------------------------------------------------------- insert and post

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert()
{
    // Rows are appended only through "&Adiciona".
    if (novo_registro != 1) {
        // Cancel drops the row the grid has just opened, and Abort then stops the operation
        // without a message.
        Q_Nota_Fiscal.Cancel();
        Abort();
    }
    // Read without a test: a row can be inserted only while a load-list context exists.
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    auto campo = [this](const char* nome, const Variant& v) { Q_Nota_Fiscal.FieldValues(QString::fromUtf8(nome), v); };
    // The whole part of a TDateTime is the day and the fraction the time: 45000.75 becomes 45000,
    // midnight of the same day.
    const double hoje = std::floor(Now().value);
    // The key is drawn from the sequence at insert time, so dependent rows can refer to it before
    // the invoice is saved. A cancelled insert leaves a gap in the sequence.
    campo("SEQUENCIAL_NOTA_SAIDA", ProximoSequencial(QStringLiteral("norva_mat.sq_nota_saida")));
    campo("SEQUENCIAL_ROMANEIO", NumeroCampo(rom, QStringLiteral("sequencial_romaneio")));
    campo("CODIGO_EMPRESA", NumeroCampo(rom, QStringLiteral("codigo_empresa")));
    campo("TIPO_FRETE", QStringLiteral("C"));
    campo("ESPECIE", QStringLiteral("NF"));
    campo("SERIE", TextoCampo(Q_Parametros, QStringLiteral("SERIE")));
    campo("FRETE", 0.0);
    // New invoices start as generated, the state in which the row rules allow changes and the
    // remarks dialog writes.
    campo("SITUACAO", QStringLiteral("G"));
    // BOLETO and DUPLICATA are computed columns outside the written list. The values only feed the
    // screen until BeforePost works them out from the order.
    campo("BOLETO", QStringLiteral("Não"));
    campo("DUPLICATA", QStringLiteral("Não"));
    Q_Nota_Fiscal.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(TDateTime(hoje));
    Q_Nota_Fiscal.FieldByName(QStringLiteral("DATA_SAIDA")).AsDateTime(TDateTime(hoje));
    campo("ALIQUOTA_FRETE", 0.0);
    // Only packers get a number and volume defaults here; the other branches leave NOTA_SAIDA for
    // the entry window.
    if (RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(rom, QStringLiteral("codigo_empresa"))))) NumeraNotaFrigorifico();
    const bool selo = NumeroCampo(Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1;
    DBGrid1->Columns[10]->Visible(selo);
    if (selo) Q_Nota_Fiscal.FieldByName(QStringLiteral("SELO_FISCAL_NUMERO")).EditMask(kMascaraSelo);
}

// Proposes the next number within the series of the parameters. If the highest stored number is
// 1520, the new row gets 1521. It also fills the carrier from the company's parameters and the
// volume description.
void TF_Nota_Faturada::NumeraNotaFrigorifico()
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral(" Select /*PRG#4492*/ max(Nota_Saida) + 1 Nota_Saida from norva_mat.nota_saida "));
    // The series is bound, never pasted into the statement.
    q.SQL.Add(QStringLiteral("  where serie = :serie "));
    q.ParamByName(QStringLiteral("serie")).AsString(TextoCampo(Q_Parametros, QStringLiteral("SERIE")));
    q.Open();
    if (!q.IsEmpty()) {
        const Variant v = q.FieldValues(QStringLiteral("Nota_Saida"));
        // MAX over no rows still returns one row, holding null. The null test, and not IsEmpty, is
        // therefore what starts a new series at 1.
        Q_Nota_Fiscal.FieldValues(QStringLiteral("NOTA_SAIDA"), v.IsNull() ? Variant(1.0) : v);
    }
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                              BuscaValor(QStringLiteral("norva_ven.parametros"), QStringLiteral("sequencial_transportadora"),
                                         QStringLiteral("codigo_empresa"), {}, NumeroCampo(rom, QStringLiteral("codigo_empresa"))));
    Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO"), 0.0);
    Q_Nota_Fiscal.FieldValues(QStringLiteral("ESPECIE_VOLUMES"), QStringLiteral("CARNE BOVINA"));
}

// Runs four steps before the row enters the cache. The first recomputes BOLETO and DUPLICATA,
// since their joined values date from the last opening and the order may have changed since. Steps
// 2 and 4 end in Abort, which keeps the row in edit so the user can correct it.
void TF_Nota_Faturada::Q_Nota_FiscalBeforePost()
{
    // 1. boleto / duplicata from the order's collection species
    const Variant tipo = BuscaValor(QStringLiteral("NORVA_VEN.Pedido P, NORVA_FIN.Especie_Cobranca E"), QStringLiteral("E.Tipo"),
                                    QStringLiteral("P.Sequencial_Pedido"), QStringLiteral("E.id_especie_cobranca = P.id_especie_cobranca"),
                                    Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO")));
    const QString t = tipo.IsNull() ? QString() : tipo.ToString();
    // 'CO' makes it a boleto and 'CA' a duplicate, as in the main query's DECODE. A missing order
    // or another type gives "Não" in both.
    Q_Nota_Fiscal.FieldValues(QStringLiteral("BOLETO"), t == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    Q_Nota_Fiscal.FieldValues(QStringLiteral("DUPLICATA"), t == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));

    // 2. a fiscal seal printed on another invoice
    const Variant selo = Q_Nota_Fiscal.FieldValues(QStringLiteral("SELO_FISCAL"));
    // Checked only for an existing row being edited with a seal present. Inserts and empty seals
    // pass this step.
    if (NumeroCampo(Q_Parametros, QStringLiteral("utiliza_selo_fiscal")) == 1 && Q_Nota_Fiscal.State() == dsEdit && !selo.IsNull()) {
        auto q = Consulta(QStringLiteral(" select /*PRG#4492*/ selo_fiscal from norva_mat.nota_saida \n"
                                         "   where selo_fiscal like :selo_fiscal \n"
                                         "     and situacao like 'I' "),
                          {{"selo_fiscal", Variant(selo.ToString())}});
        if (!q->IsEmpty()) {
            MessageDlg(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "),
                       mtInformation, mbOK);
            Abort();
        }
    }

    // 3. the payment condition keyed on the entry window
    CondicaoPagamentoDoRepresentante();

    // 4. the order must belong to the load list
    const Variant pedido = Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO"));
    // A null order skips the check. Any other value must be found together with this load list, so
    // an existing order from another list is refused as well.
    if (!pedido.IsNull()) {
        auto q = Consulta(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO\n"
                                         " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                          {{"PEDIDO", Variant(pedido.ToDouble())}, {"ROMANEIO", Variant(Romaneio())}});
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"), mtInformation, mbOK);
            Abort();
        }
    }
}

// An order whose representative is the client's own entity and is paid by composition
// ('R') takes the payment condition keyed on the entry window when the row has none.
void TF_Nota_Faturada::CondicaoPagamentoDoRepresentante()
{
    const Variant condicao = Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    // A condition already on the row wins; null, empty and 0 count as having none.
    if (!condicao.IsNullOrEmpty() && condicao.ToDouble() != 0) return;
    const QString codigo = F_Faturamento_Nota_Saida->Edit3->Text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    auto q = Consulta(QStringLiteral("SELECT R.CODIGO_REPRESENTANTE\n"
                                     "  FROM NORVA_VEN.PEDIDO P, NORVA_FIN.REPRESENTANTE R, NORVA_FIN.CLIENTE C, NORVA_FIN.TIPO_COMISSAO T\n"
                                     " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                     "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                                     "   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                                     "   AND R.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                     "   AND T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
                                     "   AND T.COMPOSICAO = 'R'"),
                      {{"SEQUENCIAL_PEDIDO", Variant(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    if (q->IsEmpty()) return;
    // What was typed is the condition's code, while the invoice stores its sequential key, so the
    // code is translated by a lookup before it is assigned.
    Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                              BuscaValor(QStringLiteral("NORVA_VEN.Condicao_Pagamento"), QStringLiteral("Sequencial_Condicao_Pagamento"),
                                         QStringLiteral("codigo_Condicao_Pagamento"), {}, codigo));
}

// The cached change is applied and committed by the record editor's save, after this
// step: committing the cache here, before it was applied, would lose the change.
void TF_Nota_Faturada::Q_Nota_FiscalAfterPost()
{
    GravaLogAuditoria(QStringLiteral("(Gravação) -  Nota Saída: ") + TextoCampo(Q_Nota_Fiscal, QStringLiteral("NOTA_SAIDA")) +
                          QStringLiteral(" - Valor Total: ") + TextoCampo(Q_Nota_Fiscal, QStringLiteral("VALOR_TOTAL")) +
                          QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor()),
                      QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    // A row posted without an invoice number is removed at once, so it does not stay among the
    // pending changes.
    if (Q_Nota_Fiscal.FieldValues(QStringLiteral("Nota_Saida")).IsNullOrEmpty()) Q_Nota_Fiscal.Delete();
}

void TF_Nota_Faturada::b_AdicionaClick(TObject*)
{
    GravaLogAuditoria(QStringLiteral("(Inclusão) - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor()),
                      QStringLiteral("insert"), QStringLiteral("F_Nota_Faturada"));
    // Opens the gate tested in Q_Nota_FiscalAfterInsert just for this call. It is closed on both
    // the normal and the failing path; left at 1, it would let the grid append rows by itself.
    novo_registro = 1;
    try {
        F_Faturamento_Nota_Saida->NovoRegistro(Q_Nota_Fiscal);
    } catch (...) {
        // Rows are appended only while the window is open.
        novo_registro = 0;
        throw;
    }
    novo_registro = 0;
    // The reload brings in the joined and counted columns, which the cached row does not have, and
    // refreshes the total.
    Ativa_Query(Romaneio());
    CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(TObject*)
{
    GravaLogAuditoria(QStringLiteral("(Alteração) - Nota Saída: ") + TextoCampo(Q_Nota_Fiscal, QStringLiteral("NOTA_SAIDA")) +
                          QStringLiteral(" - Valor Total: ") + TextoCampo(Q_Nota_Fiscal, QStringLiteral("VALOR_TOTAL")) +
                          QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor()),
                      QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    F_Faturamento_Nota_Saida->AlteraRegistro(Q_Nota_Fiscal);
    // The reload runs the row rules, which can enable the add button again, so AposEdicaoDaNota
    // has to come after it.
    Ativa_Query(Romaneio());
    AposEdicaoDaNota();
}

// After a change or a delete: a packer's distributed load list takes no new invoice.
void TF_Nota_Faturada::AposEdicaoDaNota()
{
    if (RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(ContextoRomaneioAtual()->Q_Romaneio, QStringLiteral("codigo_empresa")))) &&
        ContextoRomaneioAtual()->distribuido)
        b_Adiciona->Enabled(false);
    // Changing or deleting an invoice alters its items, so the weight is read again whatever the
    // branch.
    CalculaPeso();
}

// ---------------------------------------------------------------- undo, release, select

void TF_Nota_Faturada::B_DesfazerClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja desfazer faturamento?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Only the transaction this action started is ended here; an error rolls it back.
    TOwnTransaction tx(Q_Nota_Fiscal.Database());
    // The undo takes the load list and the order of the current invoice. The button is enabled
    // only on the highest number of the list, so billings are undone from the last one backwards.
    Executa(QStringLiteral("BEGIN \n"
                           " NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); \n"
                           "END;"),
            {{"seq_romaneio", Variant(Romaneio())},
             {"sequencial_pedido", Variant(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO")))}});
    tx.Commit();
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, mbOK);
    Ativa_Query(Romaneio());
    // Ativa_Query tries to return to the former invoice, which may be gone. Going to the last row
    // leaves the highest remaining number current, the next candidate for undoing.
    Q_Nota_Fiscal.Last();
    Label3->Caption(QString::number(static_cast<long long>(NumeroCampo(Q_Nota_Fiscal, QStringLiteral("linha")))));
    Label4->Caption(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(Q_Total, QStringLiteral("VALOR_TOTAL"))));
}

void TF_Nota_Faturada::SpeedButton1Click(TObject*)
{
    // A selection alone is not enough: the current row must be part of it.
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOK);
        DBGrid1->SetFocus();
        Abort();
    }
    // Kept because the loop below moves the dataset's cursor from bookmark to bookmark; Locate
    // uses it to put the user back.
    const Variant atual = Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    // Cleared before filling, or keys from an earlier use of list 0 would be updated too.
    LimpaClausulaIn(0);
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        Q_Nota_Fiscal.GotoBookmark(DBGrid1->SelectedRows.Items(i));
        InsereClausulaIn(0, Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    }
    Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    if (MessageDlg(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), mtConfirmation, mbYesNo) != mrYes)
        return;

    // The raised number only holds the place: the next printing numbers the invoice anew.
    Executa(QStringLiteral(" update norva_mat.nota_saida \n"
                           "    set nota_saida = nota_saida + 1000, \n"
                           "        situacao = 'G'             \n"
                           "  where sequencial_nota_saida in (select numero from norva.clausula_in where chave = 0) "));
    MessageDlg(QStringLiteral("Processo concluído com sucesso!"), mtInformation, mbOK);
    // The released rows come back as 'G': an invoice numbered 250 now reads 1250 and follows the
    // rules for generated invoices.
    Ativa_Query(Romaneio());
}

void TF_Nota_Faturada::SpeedButton2Click(TObject*)
{
    // The dialog has no owner, so the smart pointer alone frees it. It finds this screen through
    // F_Nota_Faturada and updates the selected rows itself.
    std::unique_ptr<TF_AtualizaObservacaoNota> dialogo(new TF_AtualizaObservacaoNota(nullptr));
    dialogo->ShowModal();
}

void TF_Nota_Faturada::b_CancelarClick(TObject*)
{
    // NF-e in production with the own issuer are cancelled through that issuer only.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Norva."), mtInformation, mbOK);
        return;
    }
    GravaLogAuditoria(QStringLiteral("(Cancelamento) - Nota Saída: ") + TextoCampo(Q_Nota_Fiscal, QStringLiteral("NOTA_SAIDA")) +
                          QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor()),
                      QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    {
        // The inner block destroys the dialog before the rows are reloaded.
        std::unique_ptr<TF_Nota_Fiscal_Cancela> dialogo(new TF_Nota_Fiscal_Cancela(nullptr));
        dialogo->ShowModal();
    }
    Ativa_Query(Romaneio());
    CalculaPeso();
}

void TF_Nota_Faturada::DBGrid1DrawColumnCell(TObject*, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)
{
    // The grid selects several rows, so its selected state is the row's mark.
    const bool selecionada = State & gdSelected;
    TColor cor = clBlack;
    if (selecionada) cor = clWhite;
    else {
        // Depends on the painted row being the dataset's current one while the grid draws. A
        // situation not listed, such as "Impressa", stays black.
        const QString situacao = TextoCampo(Q_Nota_Fiscal, QStringLiteral("DESCRICAO_SITUACAO"));
        if (situacao == QLatin1String("Cancelada")) cor = clGray;
        else if (situacao == QLatin1String("Denegada")) cor = TColor(10853917);
        else if (situacao == QLatin1String("Gerada")) cor = clGreen;
    }
    DBGrid1->Canvas.Font.Color(cor);
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Nota_Faturada::b_Exportacao_FreteClick(TObject*)
{
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), mtInformation, mbOK);
        return;
    }
    // The caption set by AjustaBotaoFrete or the row rules selects the action: generate the
    // missing freight, or show what already exists.
    if (b_Exportacao_Frete->Caption() == QLatin1String("Gerar CTRC")) {
        TF_GerarFrete::Executa();
    } else if (b_Exportacao_Frete->Visible()) {
        std::unique_ptr<TF_Nota_Faturada_CTRC> dialogo(new TF_Nota_Faturada_CTRC(this));
        dialogo->ShowModal();
    }
    // Freight may just have been generated, so the query is asked again and the caption can change
    // to "CTRC".
    if (b_Exportacao_Frete->Visible()) AjustaBotaoFrete();
}

void TF_Nota_Faturada::b_SelecionarClick(TObject*)
{
    // Marking works on the current row only, so the whole result has to be walked. With the
    // controls disabled the grid does not repaint at each step, and they are enabled again once
    // the cursor is back on the first row.
    Q_Nota_Fiscal.DisableControls();
    Q_Nota_Fiscal.First();
    while (!Q_Nota_Fiscal.Eof()) {
        DBGrid1->SelectedRows.CurrentRowSelected(true);
        Q_Nota_Fiscal.Next();
    }
    Q_Nota_Fiscal.First();
    Q_Nota_Fiscal.EnableControls();
}

// ---------------------------------------------------------------- delete

void TF_Nota_Faturada::b_volumesClick(TObject*)
{
    F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
}

void TF_Nota_Faturada::b_excluirClick(TObject*)
{
    GravaLogAuditoria(QStringLiteral("(Exclusão) - Nota Saída: ") + TextoCampo(Q_Nota_Fiscal, QStringLiteral("NOTA_SAIDA")) +
                          QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor()),
                      QStringLiteral("delete"), QStringLiteral("F_Nota_Faturada"));
    // Saved before the delete because Q_Nota_FiscalAfterDelete needs the key of an invoice whose
    // row is no longer current by then.
    numero_nota = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    // The record editor's delete: one transaction around the row's delete, the steps
    // before and after it and the applied update.
    F_Faturamento_Nota_Saida->ExcluiRegistro(Q_Nota_Fiscal);
    AposEdicaoDaNota();
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete()
{
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    // Outside the packer branches the delete has no dependants to clear here.
    if (!RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(rom, QStringLiteral("codigo_empresa"))))) return;
    const double nota = NumeroCampo(Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    // Both keys are in the condition, so lines of other invoices in the same load list stay.
    Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_ROMANEIO\n"
                           " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
            {{"SEQUENCIAL_ROMANEIO", Variant(NumeroCampo(rom, QStringLiteral("sequencial_romaneio")))},
             {"SEQUENCIAL_NOTA_SAIDA", Variant(nota)}});
    // Each title is committed as it goes: with it the load-list lines deleted above.
    Executa(SqlExcluiTitulosNota(),
            {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota)}});
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete()
{
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    if (!RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(rom, QStringLiteral("codigo_empresa"))))) return;
    // Lots are released only for marchant or distributed lists, the same test that
    // EscolheSQLDuplicata and the row handler use.
    if (!(NumeroCampo(rom, QStringLiteral("marchant")) > 0 || TextoCampo(rom, QStringLiteral("distribuir")) == QLatin1String("C")))
        return;
    Executa(SqlLiberaLotesNota(),
            {{"SEQUENCIAL_NOTA_SAIDA", Variant(numero_nota)}});
}

// Writes the remarks straight to the table for the selected invoices, bypassing the cached
// updates. The dataset's cursor moves along the selection, since each row's situation, old text
// and key are read from it. With nothing selected no statement runs.
void AtualizaObservacaoNotas(TF_Nota_Faturada& tela, const QString& texto, bool acrescentar)
{
    TQuery& q = tela.Q_Nota_Fiscal;
    TQuery upd(kDataBase);
    upd.SQL.Add(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO"));
    upd.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    for (int i = 0; i < tela.DBGrid1->SelectedRows.Count(); ++i) {
        q.GotoBookmark(tela.DBGrid1->SelectedRows.Items(i));
        // Printed invoices keep the remarks they were printed with.
        if (TextoCampo(q, QStringLiteral("SITUACAO")) != QLatin1String("G")) continue;
        // Appending joins old and new text with one blank: "Frágil" and "Entregar cedo" become
        // "Frágil Entregar cedo". Replacing stores the new text alone, so an empty memo clears the
        // remarks.
        const QString valor = acrescentar ? TextoCampo(q, QStringLiteral("OBSERVACOES_CORPO")) + QLatin1Char(' ') + texto : texto;
        // The statement is built once and only its two binds change for each invoice.
        upd.ParamByName(QStringLiteral("OBSERVACOES_CORPO")).AsString(valor);
        upd.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(NumeroCampo(q, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        upd.ExecSQL();
    }
}
