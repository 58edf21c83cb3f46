// The load-list editor's storage-return import: a warehouse that shipped the list's goods
// sends a text file of what it shipped, read by the warehouse's layout of named fields.
// The file is stored on the list, every line and then every product's totals are
// validated by the database, and the shipment is posted when no inconsistency is
// obligatory; all of it is one transaction. The import can be undone.
#include "shipping/ContextoRomaneio.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Files.h"
#include "platform/db/Database.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include <QtCore/QFile>
#include <charconv>
#include <memory>

namespace {

// One row for each named field of the warehouse's return layout. The order by POSICAO_INICIAL also
// settles a repeated name: LeLinhaRetorno takes the first match, so the leftmost field of that
// name is the one read.
const char* const kSqlLayoutRetorno =
    "SELECT C.*, SUM(C.TAMANHO) OVER () TAMANHO_LINHA\n"
    "  FROM NORVA_VEN.LAYOUT_IMP_CAMPO C, NORVA_VEN.LAYOUT_IMP_REGISTRO R, NORVA_VEN.ARMAZEM_EXPORTACAO A\n"
    " WHERE R.ID_LAYOUT_IMP_REGISTRO = C.ID_LAYOUT_IMP_REGISTRO\n"
    "   AND R.ID_LAYOUT_INTEGRACAO = A.ID_LAYOUT_INTEGRACAO_RET_FAT\n"
    "   AND A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO\n"
    " ORDER BY C.POSICAO_INICIAL";

// The work rows of the import by product and order, with the product's totals over all
// orders and the last row marked.
const char* const kSqlTempRemessa =
    "SELECT G.*, SUM(G.quantidade) OVER (PARTITION BY G.codigo_produto) quantidade_total,\n"
    "       SUM(G.peso) OVER (PARTITION BY G.codigo_produto) peso_total,\n"
    "       COUNT(*) OVER () total_registros,\n"
    "       DECODE(ROW_NUMBER() OVER (ORDER BY G.codigo_produto, G.sequencial_pedido), COUNT(*) OVER (), 1, 0) ultimo_registro\n"
    "  FROM (SELECT T.codigo_produto, T.sequencial_pedido, SUM(T.quantidade) quantidade, SUM(T.peso) peso\n"
    "          FROM NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM T\n"
    "         GROUP BY T.codigo_produto, T.sequencial_pedido) G\n"
    " ORDER BY G.codigo_produto, G.sequencial_pedido";

// Divergences of the list whatever their tipo. A single row is enough for MostraImportacaoRetorno
// to show the inconsistencies tab and to keep B_Detalhes disabled.
const char* const kSqlInconsistencias =
    "SELECT DISTINCT D.id_romaneio_divergencia, D.tipo, D.descricao\n"
    "  FROM NORVA_VEN.ROMANEIO_DIVERGENCIA D\n"
    " WHERE D.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY D.id_romaneio_divergencia";
// The same rows narrowed to tipo 'O'. One row here stops ImportaArquivoRetorno from posting the
// shipment, while rows of another tipo are shown but let it go ahead. Apart from that filter the
// two statements must stay alike, so that a blocking row also appears in the tab.
const char* const kSqlInconsistenciasObrigatorias =
    "SELECT DISTINCT D.id_romaneio_divergencia, D.tipo, D.descricao\n"
    "  FROM NORVA_VEN.ROMANEIO_DIVERGENCIA D\n"
    " WHERE D.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND D.tipo = 'O'\n"
    " ORDER BY D.id_romaneio_divergencia";

// The stored file is itself the mark of an import, with no separate flag: IMPORTADO turns to 1
// once kSqlGravaArquivo has filled arquivo_importado.
const char* const kSqlArquivoImportado =
    "SELECT CASE WHEN R.arquivo_importado IS NULL THEN 0 ELSE 1 END IMPORTADO\n"
    "  FROM NORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// This update switches the page to its undo state, so it must share the transaction of the
// validation that follows it.
const char* const kSqlGravaArquivo =
    "update norva_ven.romaneio \n"
    "   set arquivo_importado = :arquivo_importado\n"
    " where sequencial_romaneio = :sequencial_romaneio";

// The work table holds the rows of one import only.
const char* const kSqlLimpaTemp = "DELETE FROM NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM";

// One work row per line of the file, not yet summed; kSqlTempRemessa does the grouping.
// ValidaLinhaRetorno looks these parameters up by name, so a rename here has to be made there too.
const char* const kSqlInsereTemp =
    "INSERT INTO NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM (codigo_produto, quantidade, unidade, peso, codigo_barras, carga,\n"
    "       sequencial_pedido, linha_entrega)\n"
    "VALUES (:codigo_produto, :quantidade, :unidade, :peso, :codigo_barras, :carga, :sequencial_pedido, :linha_entrega)";

// One procedure serves two kinds of call. ValidaLinhaRetorno sends a line's own values with the
// six last parameters at 0; ValidaTotaisRetorno sends 0 for the line's values and fills those six,
// with p_valida_totais at 1.
const char* const kSqlValida =
    "BEGIN\n"
    "  norva_ven.pkg_romaneio.valida_arquivo_remessa(:p_sequencial_romaneio, :p_sequencial_pedido, :p_quantidade_caracteres,\n"
    "      :p_codigo_produto, :p_quantidade, :p_peso, :p_codigo_barras, :p_linha, :p_quantidade_expedido, :p_quantidade_peso,\n"
    "      :p_quantidade_nota, :p_peso_nota, :p_valida_totais, :p_valida_total_geral);\n"
    "END;";

// Posts the shipment. It takes nothing but the list's key, so the stored file and the work rows
// must be in place before it runs.
const char* const kSqlImportacao =
    "BEGIN\n"
    "   norva_ven.pkg_romaneio.importacao_remessa(:p_sequencial_romaneio);  \n"
    "END;";

// Counterpart of the posting, run when B_importar carries the kDesfazer caption.
const char* const kSqlDesfazImportacao =
    "BEGIN\n"
    "  norva_ven.pkg_romaneio.desfazer_importacao_remessa(:p_sequencial_romaneio);\n"
    "END;";

// The warehouse's return invoices that no load list uses yet: those of the supplier of
// the warehouse's entity.
const char* const kSqlNotasRetorno =
    "SELECT NE.NOTA_ENTRADA \"Numero Nota\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave         \", NE.DATA_EMISSAO \"Data Emissão\"\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.FORNECEDOR F, NORVA_VEN.ARMAZEM_EXPORTACAO A\n"
    " WHERE F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "   AND F.ID_ENTIDADE = A.ID_ENTIDADE\n"
    "   AND A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)";

// Number and issue date of the chosen invoice, which DBEditNotaRetornoExit copies to the load-list
// row.
const char* const kSqlNotaRetorno =
    "SELECT NE.NOTA_ENTRADA, NE.DATA_EMISSAO FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";

// These captions are also the state of the button: B_importarClick compares the caption with
// kDesfazer to choose between undoing and importing, so both must be changed through these
// constants.
const QString kImportar = QStringLiteral("&Importar");
const QString kDesfazer = QStringLiteral("Desfazer &Importar");

// The text as QString::toDouble reads it. A warehouse writes its numbers as digits with at
// most a '.' and a sign, three on every line: those are read from their ASCII bytes (both
// readings round correctly, so the value is the same); anything else goes to Qt.
double NumeroDoTexto(const QString& texto, bool* ok)
{
    // "-12.50" passes the quick check: i is 1, four digits are counted, and the point at index 3
    // has digits on both sides. "+5", ".5", "5." and "1e3" fail it and go to Qt, as does a text of
    // 40 characters or more.
    const qsizetype n = texto.size();
    char bytes[40];
    if (n > 0 && n < qsizetype(sizeof bytes)) {
        const QChar* d = texto.constData();
        // A minus is skipped here but still copied below, because from_chars accepts a leading '-'
        // though not a leading '+'.
        qsizetype i = d[0] == QLatin1Char('-') ? 1 : 0;
        qsizetype digitos = 0, ponto = -1;
        bool simples = true;
        for (qsizetype k = i; k < n && simples; ++k) {
            const char16_t c = d[k].unicode();
            if (c >= u'0' && c <= u'9') ++digitos;
            else if (c == u'.' && ponto < 0) ponto = k;
            else simples = false;
        }
        // Digits on both sides of the point, if there is one.
        simples = simples && digitos > 0 && (ponto < 0 || (ponto > i && ponto < n - 1));
        // The narrowing to char loses nothing, since each character has just been checked to be a
        // digit, a point or the leading minus. No terminating zero is needed: from_chars is given
        // the end of the range.
        if (simples) {
            for (qsizetype k = 0; k < n; ++k) bytes[k] = char(d[k].unicode());
            double v = 0;
            const auto r = std::from_chars(bytes, bytes + n, v);
            // Both tests matter: from_chars may succeed on a prefix, so the whole text counts as
            // read only when r.ptr reaches its end.
            if (r.ec == std::errc() && r.ptr == bytes + n) {
                *ok = true;
                return v;
            }
        }
    }
    // Empty text also ends here and comes back with ok false.
    return texto.toDouble(ok);
}

// A number written with '.' for decimals; `padrao` when the text is not one.
double NumeroPonto(const QString& texto, double padrao)
{
    // The spaces that pad a fixed-width field are trimmed first. With padrao 0, "  12.5 " gives
    // 12.5, while an empty field or "12,5" gives 0, as the comma is not accepted.
    bool ok = false;
    const double v = NumeroDoTexto(texto.trimmed(), &ok);
    return ok ? v : padrao;
}

// Runs a block whose one parameter is p_sequencial_romaneio, which fits both kSqlImportacao and
// kSqlDesfazImportacao. It opens no transaction of its own: both callers already hold one and
// commit it after this returns.
void ExecutaRetorno(const char* sql, double romaneio)
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("p_sequencial_romaneio")).AsFloat(romaneio);
    q.ExecSQL();
}
} // namespace

// ---------------------------------------------------------------- building

void TF_Faturamento_Detalhe_Romaneio::CriaRetornoArmazem()
{
    // The page's controls come from the editor's description; their fields are the billing
    // screen's load-list row, as the editor's other fields.
    Q_LayoutRetornoArmazenagem.Name(QStringLiteral("Q_LayoutRetornoArmazenagem"));
    // The statements are set once here; later calls go through ReabreConsulta with new parameter
    // values. This method therefore has to run before MostraImportacaoRetorno or an import.
    Q_LayoutRetornoArmazenagem.SQL.Text(QString::fromUtf8(kSqlLayoutRetorno));
    Q_TempRemessaArmazem.Name(QStringLiteral("Q_TempRemessaArmazem"));
    Q_TempRemessaArmazem.SQL.Text(QString::fromUtf8(kSqlTempRemessa));
    Q_Inconsistencias.Name(QStringLiteral("Q_Inconsistencias"));
    Q_Inconsistencias.SQL.Text(QString::fromUtf8(kSqlInconsistencias));
    Q_InconsistenciasObrigatorias.Name(QStringLiteral("Q_InconsistenciasObrigatorias"));
    Q_InconsistenciasObrigatorias.SQL.Text(QString::fromUtf8(kSqlInconsistenciasObrigatorias));
    Q_ArquivoImportado.Name(QStringLiteral("Q_ArquivoImportado"));
    Q_ArquivoImportado.SQL.Text(QString::fromUtf8(kSqlArquivoImportado));
    DS_Inconsistencias.DataSet(&Q_Inconsistencias);
    grdInconsistencias->DataSource(&DS_Inconsistencias);

    // The handlers capture this, so they must not be called after the editor is gone.
    B_importar->OnClick = [this](TObject* s) { B_importarClick(s); };
    B_Detalhes->OnClick = [this](TObject* s) { B_DetalhesClick(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    DBEditNotaRetorno->OnExit = [this](TObject* s) { DBEditNotaRetornoExit(s); };
    // F3 in the invoice field goes through the button's own Click, so the key and the mouse share
    // one path to the search.
    DBEditNotaRetorno->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) SpeedButton1->Click();
    };
}

// Texts of the statements used by the storage-return import, gathered by hand. A new statement
// constant has to be added to this list as well, or callers will not see it.
QStringList TF_Faturamento_Detalhe_Romaneio::ComandosRetorno()
{
    QStringList l;
    for (const char* s : {kSqlLayoutRetorno, kSqlTempRemessa, kSqlInconsistencias, kSqlInconsistenciasObrigatorias, kSqlArquivoImportado,
                          kSqlGravaArquivo, kSqlLimpaTemp, kSqlInsereTemp, kSqlValida, kSqlImportacao, kSqlDesfazImportacao, kSqlNotasRetorno,
                          kSqlNotaRetorno})
        l << QString::fromUtf8(s);
    return l;
}

// ---------------------------------------------------------------- display

void TF_Faturamento_Detalhe_Romaneio::MostraImportacaoRetorno()
{
    // Sets the page from what the database holds, not from what was just clicked. It is called
    // after the undo and twice during an import, so it must work from either state.
    const Variant romaneio(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    ReabreConsulta(Q_ArquivoImportado, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    const bool importado = NumeroCampo(Q_ArquivoImportado, QStringLiteral("IMPORTADO")) == 1;
    // Whether the list is imported decides the button's caption; whether it is enabled depends on
    // the billing screen's cbPendentes alone.
    B_importar->Enabled(Faturamento->cbPendentes->Checked());
    // Not imported yet: the invoice can be chosen and there is nothing to list, so the
    // inconsistency queries are not opened on this path.
    if (!importado) {
        B_importar->Caption(kImportar);
        TabArmazemInconsistencias->TabVisible(false);
        B_Detalhes->Enabled(false);
        DBEditNotaRetorno->Enabled(true);
        DBEditNotaRetorno->Color(clWindow);
        SpeedButton1->Enabled(true);
        return;
    }
    B_importar->Caption(kDesfazer);
    // Both queries are reopened together, because ImportaArquivoRetorno reads
    // Q_InconsistenciasObrigatorias right after this method to decide on the posting.
    ReabreConsulta(Q_Inconsistencias, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    ReabreConsulta(Q_InconsistenciasObrigatorias, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    // The tab and B_Detalhes exclude each other: with inconsistencies the user gets the list of
    // them, without any the shipped batches.
    TabArmazemInconsistencias->TabVisible(!Q_Inconsistencias.IsEmpty());
    B_Detalhes->Enabled(Q_Inconsistencias.IsEmpty());
    // The return invoice is fixed while an import stands; undoing the import opens it again.
    DBEditNotaRetorno->Enabled(false);
    DBEditNotaRetorno->Color(clMenu);
    SpeedButton1->Enabled(false);
}

// After a failed import nothing more is done on this list until the editor is opened again.
void TF_Faturamento_Detalhe_Romaneio::TravaImportacaoRetorno()
{
    B_importar->Caption(kDesfazer);
    B_importar->Enabled(false);
    B_Detalhes->Enabled(false);
    DBEditNotaRetorno->Enabled(false);
    DBEditNotaRetorno->Color(clMenu);
    SpeedButton1->Enabled(false);
}

// ---------------------------------------------------------------- reading the file

TF_Faturamento_Detalhe_Romaneio::LinhaRetorno TF_Faturamento_Detalhe_Romaneio::LeLinhaRetorno(const QString& linha, int numeroLinha,
                                                                                                const std::vector<CampoRetorno>& layout)
{
    // Cuts a field by its name. POSICAO_INICIAL counts from 1 and mid from 0, hence the minus one:
    // position 5 with size 3 takes indexes 4 to 6. A field missing from the layout gives nullopt,
    // while a line too short to reach the field gives an empty text; the code below treats the two
    // differently.
    auto campo = [&](const char* nome) -> std::optional<QString> {
        for (const CampoRetorno& c : layout)
            if (c.Nome == QLatin1String(nome)) return linha.mid(c.PosicaoInicial - 1, c.Tamanho).trimmed();
        return std::nullopt;
    };
    auto texto = [&](const char* nome) {
        const auto v = campo(nome);
        return v ? Variant(*v) : Variant(Null);
    };
    LinhaRetorno l;
    l.SequencialPedido = texto("SEQUENCIAL_PEDIDO");
    // The code is read as a number and written back without decimals, which drops padding:
    // "000123" becomes "123". When the layout has this field, an empty or non-numeric code throws
    // and ends the whole import, the message naming the line.
    if (const auto codigo = campo("CODIGO_PRODUTO")) {
        bool ok = false;
        const double numero = NumeroDoTexto(*codigo, &ok);
        if (!ok)
            throw EConvertError(QStringLiteral("Linha %1 do arquivo: o código do produto \"%2\" não é um número.").arg(numeroLinha).arg(*codigo));
        l.CodigoProduto = Variant(QString::number(numero, 'f', 0));
    } else {
        l.CodigoProduto = Variant(Null);
    }
    // A layout without QUANTIDADE means one unit per line, so the default is 1. A field that
    // exists but cannot be read counts as 0.
    const auto quantidade = campo("QUANTIDADE");
    l.Quantidade = Variant(quantidade ? NumeroPonto(*quantidade, 0) : 1.0);
    // Weight has no such default: without the field it stays null, and an unreadable one is 0.
    const auto peso = campo("PESO");
    l.Peso = peso ? Variant(NumeroPonto(*peso, 0)) : Variant(Null);
    l.CodigoBarra = texto("CODIGO_BARRA");
    l.Unidade = texto("UNIDADE");
    l.Carga = texto("CARGA");
    l.LinhaEntrega = texto("LINHA_ENTREGA");
    return l;
}

// The layout of the list's own warehouse, in column order. An empty result means that no return
// layout is set up, which B_importarClick refuses before asking for a file.
std::vector<TF_Faturamento_Detalhe_Romaneio::CampoRetorno> TF_Faturamento_Detalhe_Romaneio::LeLayoutRetorno()
{
    ReabreConsulta(Q_LayoutRetornoArmazenagem, {{"ID_ARMAZEM_EXPORTACAO", Variant(NumeroRomaneio("ID_ARMAZEM_EXPORTACAO"))}});
    std::vector<CampoRetorno> layout;
    for (Q_LayoutRetornoArmazenagem.First(); !Q_LayoutRetornoArmazenagem.Eof(); Q_LayoutRetornoArmazenagem.Next())
        layout.push_back({TextoCampo(Q_LayoutRetornoArmazenagem, QStringLiteral("NOME")),
                          static_cast<int>(NumeroCampo(Q_LayoutRetornoArmazenagem, QStringLiteral("POSICAO_INICIAL"))),
                          static_cast<int>(NumeroCampo(Q_LayoutRetornoArmazenagem, QStringLiteral("TAMANHO")))});
    return layout;
}

// ---------------------------------------------------------------- validation

void TF_Faturamento_Detalhe_Romaneio::ValidaLinhaRetorno(const LinhaRetorno& l, double romaneio, int caracteres, int numeroLinha)
{
    // One validation and one work-row insert per line: both statements are kept for the
    // whole file and only their values change.
    if (Q_ValidaLinhaRetorno.SQL.Count() == 0) {
        // The empty SQL text marks the first use. The parameter pointers taken here are reused for
        // later lines, sparing sixteen or so lookups by name on each; they belong to these two
        // texts, so replacing a text means taking its pointers again.
        Q_ValidaLinhaRetorno.SQL.Text(QString::fromUtf8(kSqlValida));
        Q_InsereLinhaRetorno.SQL.Text(QString::fromUtf8(kSqlInsereTemp));
        TQuery& q = Q_ValidaLinhaRetorno;
        const auto p = [&q](const char* nome) { return &q.ParamByName(QString::fromLatin1(nome)); };
        ParametrosValidaLinha& v = pValidaLinha_;
        v.Romaneio = p("p_sequencial_romaneio");
        v.Pedido = p("p_sequencial_pedido");
        v.Caracteres = p("p_quantidade_caracteres");
        v.Produto = p("p_codigo_produto");
        v.Quantidade = p("p_quantidade");
        v.Peso = p("p_peso");
        v.CodigoBarras = p("p_codigo_barras");
        v.Linha = p("p_linha");
        int k = 0;
        // Order is free here, as the six are only ever set to 0 together for a line.
        for (const char* t : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota", "p_peso_nota", "p_valida_totais", "p_valida_total_geral"})
            v.Totais[k++] = p(t);
        TQuery& ins = Q_InsereLinhaRetorno;
        const auto pi = [&ins](const char* nome) { return &ins.ParamByName(QString::fromLatin1(nome)); };
        ParametrosInsereLinha& i = pInsereLinha_;
        i.Produto = pi("codigo_produto");
        i.Quantidade = pi("quantidade");
        i.Unidade = pi("unidade");
        i.Peso = pi("peso");
        i.CodigoBarras = pi("codigo_barras");
        i.Carga = pi("carga");
        i.Pedido = pi("sequencial_pedido");
        i.LinhaEntrega = pi("linha_entrega");
    }
    const ParametrosValidaLinha& v = pValidaLinha_;
    // The parameters keep the previous line's values, so each one is assigned on every call, nulls
    // included; one left out would carry over from the line before.
    v.Romaneio->AsFloat(romaneio);
    v.Pedido->Value(l.SequencialPedido);
    v.Caracteres->AsFloat(caracteres);
    v.Produto->Value(l.CodigoProduto);
    v.Quantidade->Value(l.Quantidade);
    v.Peso->Value(l.Peso);
    v.CodigoBarras->Value(l.CodigoBarra);
    v.Linha->AsString(QString::number(numeroLinha));
    // With p_valida_totais at 0 among these, the call checks the line alone and leaves the totals
    // to ValidaTotaisRetorno.
    for (TParam* t : v.Totais) t->AsFloat(0);
    Q_ValidaLinhaRetorno.ExecSQL();

    // The line joins the work table after its own validation, so during that call the table holds
    // just the lines before it.
    const ParametrosInsereLinha& i = pInsereLinha_;
    i.Produto->Value(l.CodigoProduto);
    i.Quantidade->Value(l.Quantidade);
    i.Unidade->Value(l.Unidade);
    i.Peso->Value(l.Peso);
    i.CodigoBarras->Value(l.CodigoBarra);
    i.Carga->Value(l.Carga);
    i.Pedido->Value(l.SequencialPedido);
    i.LinhaEntrega->Value(l.LinhaEntrega);
    Q_InsereLinhaRetorno.ExecSQL();
}

// Second pass, over sums instead of lines. It needs the work rows of the complete file, so it
// comes after the last ValidaLinhaRetorno.
void TF_Faturamento_Detalhe_Romaneio::ValidaTotaisRetorno()
{
    ReabreConsulta(Q_TempRemessaArmazem, {});
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlValida));
    for (Q_TempRemessaArmazem.First(); !Q_TempRemessaArmazem.Eof(); Q_TempRemessaArmazem.Next()) {
        // Say product 10 has 5 in order 1 and 3 in order 2, and product 20 has 4 in order 1. Three
        // calls follow, with p_quantidade_expedido 5, 3 and 4, p_quantidade_nota 8, 8 and 4, and
        // p_valida_total_geral 0, 0 and 1.
        TQuery& t = Q_TempRemessaArmazem;
        q.ParamByName(QStringLiteral("p_sequencial_romaneio")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
        q.ParamByName(QStringLiteral("p_sequencial_pedido")).Value(t.FieldValues(QStringLiteral("sequencial_pedido")));
        q.ParamByName(QStringLiteral("p_quantidade_caracteres")).AsFloat(0);
        q.ParamByName(QStringLiteral("p_codigo_produto")).Value(t.FieldValues(QStringLiteral("codigo_produto")));
        q.ParamByName(QStringLiteral("p_quantidade")).AsFloat(0);
        q.ParamByName(QStringLiteral("p_peso")).AsFloat(0);
        q.ParamByName(QStringLiteral("p_codigo_barras")).AsString(QStringLiteral(" "));
        q.ParamByName(QStringLiteral("p_linha")).AsString(QStringLiteral("0"));
        q.ParamByName(QStringLiteral("p_quantidade_expedido")).AsFloat(NumeroCampo(t, QStringLiteral("quantidade")));
        q.ParamByName(QStringLiteral("p_quantidade_peso")).AsFloat(NumeroCampo(t, QStringLiteral("peso")));
        q.ParamByName(QStringLiteral("p_quantidade_nota")).AsFloat(NumeroCampo(t, QStringLiteral("quantidade_total")));
        q.ParamByName(QStringLiteral("p_peso_nota")).AsFloat(NumeroCampo(t, QStringLiteral("peso_total")));
        q.ParamByName(QStringLiteral("p_valida_totais")).AsFloat(1);
        // The flag is 1 on the last row alone. The row number behind it uses the same order as the
        // query, so the general total is asked for once, after the other rows have been through.
        q.ParamByName(QStringLiteral("p_valida_total_geral")).AsFloat(NumeroCampo(t, QStringLiteral("ultimo_registro")));
        q.ExecSQL();
    }
}

// ---------------------------------------------------------------- the commands

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TObject*)
{
    // The row is saved first, so that the invoice just typed and the list's key are those the
    // database will work with.
    GravaRomaneioEMantemEdicao();
    if (NumeroRomaneio("SEQUENCIAL_NOTA_ENTRADA") == 0) {
        Recusa(QStringLiteral("É necessário informar a Nota de Retorno! "), mtError);
    }
    const double romaneio = NumeroRomaneio("SEQUENCIAL_ROMANEIO");
    if (B_importar->Caption() == kDesfazer) {
        // The page is refreshed after the commit, so it shows the undone state as stored.
        TOwnTransaction tx(Romaneio().Database());
        ExecutaRetorno(kSqlDesfazImportacao, romaneio);
        tx.Commit();
        MostraImportacaoRetorno();
    } else {
        // Checked before the file dialog, so the user does not choose a file that could not be
        // read. ImportaArquivoRetorno reads the layout again for its own use.
        if (LeLayoutRetorno().empty()) {
            Recusa(QStringLiteral("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "), mtError);
        }
        TOpenDialog escolha(this);
        escolha.Filter(QStringLiteral("Arquivos texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"));
        // Cancelling the dialog imports nothing; the items are still reopened below. An exception
        // from the import skips that reopening.
        if (escolha.Execute()) ImportaArquivoRetorno(escolha.FileName());
    }
    // The items and their total as the warehouse's posting left them; the opening's
    // pre-fill of weights is not run again.
    ReabreItensPedido();
    AtualizaTotalItens();
    ExpandeItensArmazem();
}

void TF_Faturamento_Detalhe_Romaneio::ExpandeItensArmazem() { viewItemPedidoArmazem->DataController.Groups.FullExpand(); }

void TF_Faturamento_Detalhe_Romaneio::ImportaArquivoRetorno(const QString& arquivo)
{
    // The size check and the layout come before the transaction and outside the try, so a failure
    // in either leaves the page unlocked and the list as it was.
    RefuseFileLargerThan(arquivo);
    const std::vector<CampoRetorno> layout = LeLayoutRetorno();
    const double romaneio = NumeroRomaneio("SEQUENCIAL_ROMANEIO");
    TOwnTransaction tx(Romaneio().Database());
    bool obrigatorias = false;
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(arquivo));
        const QByteArray bytes = f.readAll();
        {
            // The bytes are stored as they came, before any decoding. If a later line fails, the
            // rollback removes them too and the list does not count as imported.
            TQuery q(kDataBase);
            q.SQL.Text(QString::fromUtf8(kSqlGravaArquivo));
            q.ParamByName(QStringLiteral("arquivo_importado")).AsBlob(bytes);
            q.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(romaneio);
            q.ExecSQL();
        }
        {
            // Cleared inside the transaction, since leftover rows would be added into the totals
            // of this file.
            TQuery limpa(kDataBase);
            limpa.SQL.Text(QString::fromUtf8(kSqlLimpaTemp));
            limpa.ExecSQL();
        }
        // Windows-1252 has one byte per character, so layout positions match the bytes of the file
        // even with accented letters. "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece;
        // the last is dropped and the loop cuts each '\r', leaving two lines.
        QStringList linhas = Cp1252::Decode(bytes).split(QLatin1Char('\n'));
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast(); // the end of the last line
        int numero = 0;
        for (QString linha : linhas) {
            if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
            // Every line of the file has its number, so a message names the line the
            // warehouse sees; a blank line is a line too, read and validated as any other.
            ++numero;
            // The length passed on is that of the line without its line ending.
            ValidaLinhaRetorno(LeLinhaRetorno(linha, numero, layout), romaneio, static_cast<int>(linha.size()), numero);
        }
        ValidaTotaisRetorno();
        // The page is read again here because the posting depends on the divergences that the two
        // validations recorded.
        MostraImportacaoRetorno();
        obrigatorias = !Q_InconsistenciasObrigatorias.IsEmpty();
        if (obrigatorias) {
            MessageDlg(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "), mtInformation, mbOK);
            B_Detalhes->Enabled(false);
        } else {
            // Posted: "&Detalhes" follows the display rule (only without any inconsistency).
            ExecutaRetorno(kSqlImportacao, romaneio);
            MostraImportacaoRetorno();
        }
        // Reached with obligatory inconsistencies as well: the file and its divergences are kept
        // without a posting, so the user can examine them and then undo the import.
        tx.Commit();
    } catch (...) {
        // The page is locked before the rollback, so it stays locked even if the rollback itself
        // fails.
        TravaImportacaoRetorno();
        tx.Rollback();
        // The load-list row was in editing when the import began, and is put back there so the
        // user can go on with the rest of the editor.
        if (Romaneio().State() == dsBrowse) Romaneio().Edit();
        throw;
    }
    // Shown after the commit and outside the try, so nothing in this message can lead to a
    // rollback. With obligatory inconsistencies the user has already had the other message.
    if (!obrigatorias) MessageDlg(QStringLiteral("Arquivo Importado com Sucesso! "), mtInformation, mbOK);
}

// The dialog is made for this one showing and destroyed on return. Its query must be opened with
// the list's key before ShowModal, as the dialog is given nothing else.
void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*)
{
    std::unique_ptr<TF_Faturamento_Detalhe_Romaneio_Remessa> detalhe(new TF_Faturamento_Detalhe_Romaneio_Remessa(this));
    ReabreConsulta(detalhe->Q_Lotes, {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    detalhe->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TObject*)
{
    // The search dialog is shared through a global and created at first use with Application as
    // owner, so it outlives this editor. The warehouse must be bound before Open, whose statement
    // needs it.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("ID_ARMAZEM_EXPORTACAO"), Variant(NumeroRomaneio("ID_ARMAZEM_EXPORTACAO")));
    const Variant escolhida = F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlNotasRetorno), 2, 1, 3, pgWordSearch);
    // Nothing chosen: the invoice already on the row is kept.
    if (escolhida.IsNullOrEmpty()) return;
    GravaCampo("SEQUENCIAL_NOTA_ENTRADA", escolhida);
    // Writing the field from code does not make the user leave the control, so its exit handler is
    // called directly to fetch number and date.
    DBEditNotaRetornoExit(DBEditNotaRetorno);
}

// Copies the invoice's number and date from its key. It works from the row, not from the control,
// so SpeedButton1Click has to store the key before calling it.
void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit(TObject*)
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlNotaRetorno));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(NumeroRomaneio("SEQUENCIAL_NOTA_ENTRADA"));
    q.Open();
    GravaCampo("NOTA_ENTRADA", q.FieldValues(QStringLiteral("NOTA_ENTRADA")));
    GravaCampo("DATA_EMISSAO", q.FieldValues(QStringLiteral("DATA_EMISSAO")));
}
