// The titles list's commands over its rows: the CSV export of the titles shown, the
// printed listing, the one-title sheet (on screen, or stored as the title's approval
// attachment) and the reopening of a title as a new one.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "shell/routines/U_NORVA_Listagem.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_p.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Field.h"
#include "platform/report/PPReport.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>

using namespace titulo_receber;

namespace {

// Feeds the one-title sheet: one row for :chave, its amounts worked out for the day :hoje. The
// inner join on EMPRESAS_PERMITIDAS drops a title whose company is not listed there, so a stored
// title can still give no row; the left joins keep a title that lacks a bank, agent or account,
// which then shows just " - ". For a title in another currency the open balance is rounded first
// and converted after: value 100, settled 40, index 5 gives 60 * 5 = 300. The alias arquivo is the
// attachment's name without its extension, stamped with the database server's clock.
const char* const kSQLRelatorioTitulo =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER chave, T.NUMERO_TITULO numero_titulo,\n"
    "       '(' || LPAD(TO_CHAR(T.CODIGO_EMPRESA_LOCAL), 2, '0') || ') ' || EL.RAZAO_SOCIAL razao_social_empresa_origem,\n"
    "       '(' || LPAD(TO_CHAR(T.CODIGO_EMPRESA), 2, '0') || ') ' || EMP.RAZAO_SOCIAL razao_social_empresa,\n"
    "       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO descricao_especie_titulo,\n"
    "       T.CODIGO_CLIENTE || ' - ' || CLI.RAZAO_SOCIAL razao_social_cliente,\n"
    "       T.CODIGO_CLIENTE_EMITENTE || ' - ' || EMI.RAZAO_SOCIAL razao_social_emitente,\n"
    "       T.CODIGO_REPRESENTANTE || ' - ' || REP.RAZAO_SOCIAL razao_social_representante,\n"
    "       T.CODIGO_EMPENHO || ' - ' || EMPE.DESCRICAO descricao_empenho,\n"
    "       T.CODIGO_BANCO || ' - ' || BAN.NOME nome_banco,\n"
    "       CC.NUMERO_CONTA || ' - ' || CC.NOME nome_conta_corrente,\n"
    "       T.DATA_EMISSAO data_emissao, T.DATA_VENCIMENTO_ORIGINAL data_vencimento_original, T.DATA_VENCIMENTO data_vencimento,\n"
    "       IND.DESCRICAO descricao_indice, T.VALOR valor, T.MULTA multa, T.MORA_DIARIA mora_diaria, T.DESCONTO desconto,\n"
    "       T.DATA_DESCONTO data_desconto, INDN.CIFRA cifra_moeda_nacional, T.ABATIMENTO abatimento,\n"
    "       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL\n"
    "            THEN ROUND(T.VALOR - NORVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :hoje), 2)\n"
    "                 * NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :hoje)\n"
    "            ELSE NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :hoje) END valor_atualizado,\n"
    "       T.USUARIO_CRIACAO || ' ' || TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') criacao, T.OBSERVACAO observacao,\n"
    "       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE, 'DDMMYYYY_HH24MISS') arquivo\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    " INNER JOIN NORVA.EMPRESAS_PERMITIDAS PERM ON PERM.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    " CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    "  LEFT JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
    "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE\n"
    "  LEFT JOIN NORVA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN NORVA_GER.EMPENHO EMPE ON EMPE.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
    "  LEFT JOIN NORVA_FIN.BANCO BAN ON BAN.CODIGO_BANCO = T.CODIGO_BANCO\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN NORVA_FIN.INDICE IND ON IND.CODIGO_INDICE = T.CODIGO_INDICE\n"
    "  LEFT JOIN NORVA_FIN.INDICE INDN ON INDN.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :chave";
// One attachment row per title: the newest sheet replaces the last one.
const char* const kSQLAnexo =
    "BEGIN\n"
    "  UPDATE NORVA_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME_RELATORIO, RELATORIO_APROVACAO = :RELATORIO_APROVACAO\n"
    "   WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER;\n"
    "  IF SQL%NOTFOUND THEN\n"
    "    INSERT INTO NORVA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)\n"
    "    VALUES (NORVA_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_RELATORIO, :RELATORIO_APROVACAO);\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";
// Oracle's UID gives the numeric id of the session's user, not the login name; the reopening
// stores this number in USUARIO_REABERTURA.
const char* const kSQLUsuarioId = "SELECT /*PRG #4049*/ uid usuario FROM DUAL";
// The columns a reopened title takes over from the old one. The kind's code is not read from the
// table: it goes in as the parameter :codigo_especie and comes back as a column, so the copying
// loop can treat it like the others.
const char* const kSQLTituloReabertura =
    "SELECT numero_titulo, codigo_cliente, codigo_empenho, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,\n"
    "       desconto, data_desconto, abatimento, despesas, numero_titulo_banco, codigo_empresa_origem, codigo_representante, comissao,\n"
    "       termo_responsabilidade, sequencial_especie_titulo, :codigo_especie codigo_especie\n"
    "  FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :chave";

// ---------------------------------------------------------------- CSV

QString TextoCsv(const TDataSet& ds, const char* campo)
{
    // A column the query does not have and a null one both give an empty text, so the line keeps
    // its number of separators and the later values stay under their headings.
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    if (!f || f->IsNull()) return {};
    // The time of day is dropped, even for a date-time column.
    if (f->DataType() == ftDate || f->DataType() == ftDateTime) return FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime());
    // Texts go as they are: the reader of the file splits at every comma.
    return f->AsString();
}

// A point as decimal separator and no thousands separator, whatever the settings.
QString ValorCsv(const TDataSet& ds, const char* campo)
{
    // Same rule as TextoCsv for a missing or null column: empty, not 0.00, so a title without a
    // receipt can be told from one with a receipt of zero.
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    if (!f || f->IsNull()) return {};
    // QString::number ignores the system's locale: 1234.5 gives 1234.50 even where the comma is
    // the decimal sign, which would otherwise split the value over two columns.
    return QString::number(f->AsFloat(), 'f', 2);
}

} // namespace

// Fifteen headings, in the order LinhaCsv writes its values. The two are tied only by position, so
// a column added, moved or removed in one needs the same change in the other.
QString TF_Titulo_Receber_Novo::CabecalhoCsv()
{
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,Valor ,"
                          "Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

QString TF_Titulo_Receber_Novo::LinhaCsv(const TDataSet& t)
{
    QString linha;
    // The first ten columns, none of them an amount, each followed by its comma. The names are
    // fields of the titles query and their order is that of the headings.
    for (const char* c : {"codigo_empresa", "CHAVE", "codigo_especie", "numero_titulo", "descricao_titulo", "codigo_cliente", "codigo_empenho",
                          "data_emissao", "data_vencimento", "data_vencimento_original"})
        linha += TextoCsv(t, c) + QLatin1Char(',');
    linha += ValorCsv(t, "valor") + QLatin1Char(',');
    linha += TextoCsv(t, "data_baixa") + QLatin1Char(',');
    linha += ValorCsv(t, "valor_recebido") + QLatin1Char(',');
    // The last separator is a comma and a blank, as in the heading line, and no comma follows the
    // last value.
    linha += TextoCsv(t, "codigo_tipo_baixa") + QStringLiteral(", ");
    linha += TextoCsv(t, "descricao_especie_cobranca");
    return linha;
}

QString TF_Titulo_Receber_Novo::ArquivoCsv(const QString& escolhido)
{
    // The name as chosen with ".csv" after it, also when it already ends in it.
    return escolhido + QStringLiteral(".csv");
}

// The statements above are local to this unit; this hands them out as pairs of a label and its
// text. A statement added here for the reports is seen through this list only if it gets a pair
// too.
std::vector<std::pair<QString, QString>> TF_Titulo_Receber_Novo::InstrucoesRelatorios()
{
    return {{QStringLiteral("Q_RelatorioTituloReceber"), QString::fromUtf8(kSQLRelatorioTitulo)},
            {QStringLiteral("anexo"), QString::fromUtf8(kSQLAnexo)},
            {QStringLiteral("usuario"), QString::fromUtf8(kSQLUsuarioId)},
            {QStringLiteral("reabertura"), QString::fromUtf8(kSQLTituloReabertura)}};
}

void TF_Titulo_Receber_Novo::b_exportarClick(TObject*)
{
    // The file.
    TOpenDialog dialogo(this);
    // Cancelling the dialog ends the command with no message and no file.
    if (!dialogo.Execute()) return;
    if (dialogo.FileName().trimmed().isEmpty()) Recusa(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"), mtError);
    // Something to write.
    TQuery& q = Q_Titulo_Receber;
    if (!q.Active() || q.IsEmpty()) Recusa(QStringLiteral("Não há dados para serem gerados !"), mtInformation);
    // Every row in the query's order, in the system's code page.
    QString texto = CabecalhoCsv() + QStringLiteral("\r\n");
    // The export walks the list's own query, so the bound controls are detached to keep them from
    // following each row.
    q.DisableControls();
    // Turns the controls back on when the method ends, also when creating or writing the file
    // throws; a plain call at the end would be skipped then.
    struct Reativa {
        TQuery& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{q};
    // The whole text is put together before the file is opened, so an error while reading the rows
    // leaves a file of the same name untouched.
    for (q.First(); !q.Eof(); q.Next()) texto += LinhaCsv(q) + QStringLiteral("\r\n");
    // Blanks around the chosen name are cut before the extension is added. Opening with Truncate
    // replaces the contents of a file that already has the resulting name.
    QFile arquivo(ArquivoCsv(dialogo.FileName().trimmed()));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
    // The length check below needs the encoded bytes: it compares what was written with the size
    // after encoding, and a short write counts as a failure.
    const QByteArray bytes = Cp1252::Encode(texto);
    if (arquivo.write(bytes) != bytes.size())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
    arquivo.close();
    // Done.
    MessageDlg(QStringLiteral("Arquivo gerado !"), mtInformation, mbOK);
}

// ---------------------------------------------------------------- listing

namespace {

// Adds a label of height 5 to the band and returns it, so the caller can go on to set its font.
// The name may be empty for a label that no code looks up later; one that is searched for by name,
// such as ppLabelUsuario on the sheet, must have it.
TRpLabel* Rotulo(TRpBand* band, const QString& nome, const QString& texto, double left, double top, double width)
{
    auto* l = band->Create<TRpLabel>(left, top, width, 5);
    l->Name = nome;
    l->Caption = texto;
    return l;
}
} // namespace

void TF_Titulo_Receber_Novo::B_PrintClick(TObject*)
{
    // The report is kept in a member, so it outlives the preview that shows it; the next print
    // replaces it, destroying the one before.
    ppRelatorio = std::make_unique<TppReport>();
    TppReport& r = *ppRelatorio;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    // The report reads the list's own query, not a copy, so the filter in force in the list
    // decides the rows printed.
    r.SetDataSet(&Q_Titulo_Receber);
    // The header copies the search's boxes, the user and the company.
    TRpBand* cab = r.AddHeaderBand();
    cab->Height = 30;
    // The header's right edge is 197: the title ends at 50 + 147 and the company at 68 + 129, in
    // line with the last column at 176 + 21 and the user in the footer at 145 + 52.
    Rotulo(cab, QStringLiteral("ppLabelTitulo"), QStringLiteral("Listagem de Títulos a Receber"), 50, 0, 147)->Font.Bold = true;
    const TCheckBox* caixas[] = {cbAbertos, cbLiquidados, cbVencidos};
    // The three boxes stand 35 apart, at 50, 85 and 120, each 34 wide, and are named ppCheckBox1
    // to ppCheckBox3. The order of the array decides which box gets which place.
    for (int i = 0; i < 3; ++i) Rotulo(cab, QStringLiteral("ppCheckBox%1").arg(i + 1), CaixaListagem(caixas[i]), 50 + 35.0 * i, 8, 34);
    Rotulo(cab, QString(), QStringLiteral("Empresa:"), 50, 14, 18);
    Rotulo(cab, QStringLiteral("ppLabelEmpresa"), DBLookupComboBox1->Text(), 68, 14, 129);
    // Each column begins one unit after the end of the one before: the second takes 9 + 14 = 23
    // and the third starts at 24. Widening a column means moving all those to its right. Only the
    // three amounts have the last flag set.
    MontaColunasListagem(r, cab, 24, 98,
                         {{"Emp.", "CODIGO_EMPRESA", 0, 8, false},       {"Chave", "CHAVE", 9, 14, false},
        {"Esp.", "CODIGO_ESPECIE", 24, 9, false},      {"Número", "NUMERO_TITULO", 34, 20, false},
        {"Favorecido", "DESCRICAO_TITULO", 55, 42, false}, {"Emissão", "DATA_EMISSAO", 98, 16, false},
        {"Vencimento", "DATA_VENCIMENTO", 115, 16, false}, {"Vr. Original", "VALOR", 132, 21, true},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 154, 21, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 176, 21, true}});
    TRpBand* rod = r.AddFooterBand();
    rod->Height = 8;
    Rotulo(rod, QString(), QStringLiteral("VANTOREL Software"), 0, 1, 45);
    Rotulo(rod, QString(), QStringLiteral("Emissão:"), 48, 1, 16);
    Rotulo(rod, QStringLiteral("ppLabelEmissao"), FormatDateTime(QStringLiteral("mm/dd/yyyy h:nn:ss"), Now()), 64, 1, 40);
    rod->Create<TRpSysData>(110, 1, 30, 5)->Data = qrsPageNoDesc;
    Rotulo(rod, QStringLiteral("ppLabelUsuario"), UsuarioAtual().trimmed(), 145, 1, 52);
    // The grid's ordering is applied by reopening; the controls come back however it ends.
    Q_Titulo_Receber.DisableControls();
    // Declared before the preview, so it is destroyed after it: the list's controls stay detached
    // until Execute has returned and the preview is gone, or until an exception leaves the method.
    struct Reativa {
        TQuery& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{Q_Titulo_Receber};
    if (!OrdenacaoCxGrid.isEmpty()) {
        Q_Titulo_Receber.Close();
        Q_Titulo_Receber.Open();
    }
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(ppRelatorio.get());
}

// ---------------------------------------------------------------- the one-title sheet

namespace {
// Lays out the sheet over the open query: a header with logo and title, one detail line for each
// entry of the table below, the remarks, and a footer. The logo and the user's label are only
// placed and named here; ppReport_OcorrenciaBeforePrint finds them by these names and fills them.
void MontaFolhaTitulo(TppReport& r, TQuery& dados)
{
    r.SetDataSet(&dados);
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 10;
    TRpBand* cab = r.AddHeaderBand();
    cab->Height = 20;
    auto* logo = cab->Create<TRpImage>(0, 0, 30, 15);
    logo->Name = QStringLiteral("ppImageLogo");
    Rotulo(cab, QStringLiteral("ppLabelTitulo"), QStringLiteral("Título a Receber Manual"), 60, 4, 120)->Font.Bold = true;
    // One line of the sheet: its caption, the query column it shows and the display format, empty
    // for a value that needs none.
    struct Linha {
        const char* rotulo;
        const char* campo;
        const char* formato;
    };
    // The order here is the printed order. Each column must be an alias in kSQLRelatorioTitulo.
    // The amounts' format has a part for positive and one for negative values, both with thousands
    // separators and two decimals, so a negative amount keeps its minus sign.
    static const Linha linhas[] = {
        {"Chave", "chave", ""}, {"Número", "numero_titulo", ""}, {"Local", "razao_social_empresa_origem", ""},
        {"Empresa", "razao_social_empresa", ""}, {"Espécie", "descricao_especie_titulo", ""}, {"Cliente", "razao_social_cliente", ""},
        {"Emitente", "razao_social_emitente", ""}, {"Agente", "razao_social_representante", ""},
        {"Conta Contábil", "descricao_empenho", ""}, {"Banco", "nome_banco", ""}, {"Conta Corrente", "nome_conta_corrente", ""},
        {"Movimento", "data_emissao", "dd/mm/yyyy"}, {"Vencimento Original", "data_vencimento_original", "dd/mm/yyyy"},
        {"Vencimento", "data_vencimento", "dd/mm/yyyy"}, {"Moeda", "descricao_indice", ""}, {"Valor", "valor", "#,0.00;-#,0.00"},
        {"Multa", "multa", "#,0.00;-#,0.00"}, {"Mora Diária", "mora_diaria", "#,0.00;-#,0.00"},
        {"Desconto", "desconto", "#,0.00;-#,0.00"}, {"%   Até", "data_desconto", "dd/mm/yyyy"},
        {"Abatimento", "abatimento", "#,0.00;-#,0.00"}, {"Valor Atualizado", "valor_atualizado", "#,0.00;-#,0.00"},
        {"Criação", "criacao", ""}};
    TRpBand* det = r.AddDetailBand();
    // Follows the table's size: 23 lines and the remarks' caption take 7 each, plus 30 of room for
    // the remarks, 7 * 24 + 30 = 198. The remarks start at 23 * 7 = 161 and, 25 high, end at 186,
    // inside the band. Lines added to the table make the band grow by themselves.
    det->Height = 7.0 * (std::size(linhas) + 1) + 30;
    double top = 0;
    for (const Linha& l : linhas) {
        Rotulo(det, QString(), QString::fromUtf8(l.rotulo), 0, top, 45)->Font.Bold = true;
        auto* d = det->Create<TRpDBText>(48, top, 140, 5);
        d->DataField = QString::fromLatin1(l.campo);
        d->DisplayFormat = QString::fromLatin1(l.formato);
        top += 7;
    }
    Rotulo(det, QString(), QStringLiteral("Observação"), 0, top, 45)->Font.Bold = true;
    // A memo control, 25 high against the 5 of the other values, because the remarks can run over
    // several lines.
    auto* obs = det->Create<TRpDBMemo>(48, top, 140, 25);
    obs->DataField = QStringLiteral("observacao");
    TRpBand* rod = r.AddFooterBand();
    rod->Height = 8;
    Rotulo(rod, QString(), QStringLiteral("VANTOREL Software"), 0, 1, 45);
    Rotulo(rod, QString(), QStringLiteral("Emissão:"), 48, 1, 16);
    Rotulo(rod, QString(), FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Now()), 64, 1, 35);
    Rotulo(rod, QString(), QStringLiteral("Página:"), 102, 1, 15);
    rod->Create<TRpSysData>(118, 1, 15, 5)->Data = qrsPageNumber;
    Rotulo(rod, QStringLiteral("ppLabelUsuario"), QString(), 140, 1, 57);
}
} // namespace

void TF_Titulo_Receber_Novo::ppReport_OcorrenciaBeforePrint()
{
    // Reads the report from the member, so GeraRelatorio must have stored the new report there
    // before it is previewed or exported.
    TppReport& r = *ppReport_Ocorrencia;
    // Searches the bands in order and returns the first control with that name, or null. The casts
    // at the callers also give null for a control of another type, so a sheet without the logo or
    // the user's label is printed without that step.
    const auto acha = [&r](const QString& nome) -> TRpPrintable* {
        for (const auto& b : r.Bands())
            if (TRpPrintable* p = b->FindPrintable(nome)) return p;
        return nullptr;
    };
    // The logo once per list; a failure leaves the image empty.
    if (!logoRelatorioCarregado)
        if (auto* logo = dynamic_cast<TRpImage*>(acha(QStringLiteral("ppImageLogo"))); logo && logo->Enabled) {
            logoRelatorioCarregado = true;
            try {
                logo->Picture = LogotipoEmpresa();
            } catch (const Exception&) {
                logo->Picture = QImage();
            }
        }
    if (auto* usuario = dynamic_cast<TRpLabel*>(acha(QStringLiteral("ppLabelUsuario"))))
        usuario->Caption = QStringLiteral("Usuário: ") + UsuarioAtual();
}

// Makes the sheet of the title Chave with its amounts at the day Data. Both ways share the query
// and the layout and part only at the end: GeraArquivo false previews the sheet, true exports it
// and stores it as the attachment without showing anything.
void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, TDateTime Data, bool GeraArquivo)
{
    // The title at the given day.
    TQuery& q = Q_RelatorioTituloReceber;
    // The query is reused between calls, so it is closed before it gets its text and the new
    // parameters.
    q.Close();
    q.SQL.Text(QString::fromUtf8(kSQLRelatorioTitulo));
    q.ParamByName(QStringLiteral("chave")).AsFloat(Chave);
    // Bound once by name, though the statement uses :hoje in three places.
    q.ParamByName(QStringLiteral("hoje")).AsDateTime(Data);
    q.Open();
    // Nothing to print.
    if (q.IsEmpty()) {
        // Only the on-screen way tells the user; the storing way returns silently and leaves any
        // attachment stored before as it is.
        if (!GeraArquivo) MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), mtInformation, mbOK);
        return;
    }
    ppReport_Ocorrencia = std::make_unique<TppReport>();
    MontaFolhaTitulo(*ppReport_Ocorrencia, q);
    ppReport_Ocorrencia->Page.PaperSize = Letter;
    // The handler runs for the preview and for the export alike, so the stored PDF gets the same
    // user label as the sheet on screen.
    ppReport_Ocorrencia->BeforePrint = [this](TRpReport*, bool&) { ppReport_OcorrenciaBeforePrint(); };
    if (!GeraArquivo) {
        // On screen.
        auto preview = std::make_unique<TF_Preview>(this);
        preview->Execute(ppReport_Ocorrencia.get());
        // Closed only after the preview has returned, as the report reads its values from this
        // query.
        q.Close();
        return;
    }
    // A PDF in a private temporary file (removed when this ends), its bytes stored as
    //    the title's attachment under the sheet's name.
    const QString nome = TextoCampo(q, QStringLiteral("arquivo")) + QStringLiteral(".PDF");
    // Opening the temporary file is what turns the pattern into a unique name and creates the
    // file.
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/norva-tr-XXXXXX.pdf"));
    if (!pdf.open()) throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo temporário: ") + pdf.errorString());
    // Closed so that the export can write to it by name; the name stays valid and the file is
    // deleted only when pdf is destroyed at the end of the method, after its bytes are read.
    pdf.close();
    ppReport_Ocorrencia->ExportToPDF(pdf.fileName());
    QFile lido(pdf.fileName());
    if (!lido.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Não foi possível ler o arquivo ") + pdf.fileName());
    const QByteArray bytes = lido.readAll();
    // A separate query, since q still holds the sheet's row. The block commits by itself, so other
    // changes pending in the same database session would be committed with it.
    TQuery bloco(kDataBase);
    bloco.SQL.Text(QString::fromUtf8(kSQLAnexo));
    bloco.ParamByName(QStringLiteral("NOME_RELATORIO")).AsString(nome);
    bloco.ParamByName(QStringLiteral("RELATORIO_APROVACAO")).AsBlob(bytes);
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(Chave);
    bloco.ExecSQL();
}

// ---------------------------------------------------------------- reopening

void TF_Titulo_Receber_Novo::b_reaberturaClick(TObject*)
{
    // Nothing is posted here: the method fills a new row of the list's query and hands it, still
    // being inserted, to the title window.
    TQuery& t = Q_Titulo_Receber;
    // Who reopens.
    const Variant usuario = ValorSQL(QString::fromUtf8(kSQLUsuarioId), {});
    // The current title as stored.
    const auto antigo = Consulta(QString::fromUtf8(kSQLTituloReabertura), {{"chave", t.FieldValues(QStringLiteral("CHAVE"))}, {"codigo_especie", QString(TextoCampo(t, QStringLiteral("CODIGO_ESPECIE")))}});
    if (antigo->IsEmpty()) return; // a title that no longer exists: nothing to reopen
    // Kept aside for the same reason: it becomes SEQUENCIAL_TITULO_ANTERIOR, the new title's link
    // to the old one.
    const Variant chaveAntiga = t.FieldValues(QStringLiteral("CHAVE"));
    // A new row with the list's defaults, then the old title's data.
    t.Insert();
    // Copies one column as a Variant, so a null in the old title is carried over as null and
    // replaces a default.
    const auto copia = [&](const char* destino, const char* origem) {
        t.FieldValues(QString::fromLatin1(destino), antigo->FieldValues(QString::fromLatin1(origem)));
    };
    // The suffix is added to whatever number is there: 123 becomes 123-1, and reopening that one
    // gives 123-1-1.
    t.FieldValues(QStringLiteral("NUMERO_TITULO"), TextoCampo(*antigo, QStringLiteral("numero_titulo")) + QStringLiteral("-1"));
    for (const char* c : {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_VENCIMENTO",
                          "DATA_VENCIMENTO_ORIGINAL", "VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS",
                          "NUMERO_TITULO_BANCO", "CODIGO_EMPRESA_ORIGEM", "CODIGO_REPRESENTANTE", "COMISSAO", "TERMO_RESPONSABILIDADE"})
        copia(c, c);
    // Unlike the columns above, an empty discount date is not copied, so whatever the new row
    // already holds there stays.
    if (!Vazio(antigo->FieldValues(QStringLiteral("data_desconto")))) copia("DATA_DESCONTO", "data_desconto");
    t.FieldValues(QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR"), chaveAntiga);
    // Reopening and issue are both dated today, while the due dates copied above stay those of the
    // old title.
    t.FieldValues(QStringLiteral("DATA_REABERTURA"), Variant(Date()));
    t.FieldValues(QStringLiteral("DATA_EMISSAO"), Variant(Date()));
    t.FieldValues(QStringLiteral("ORIGEM"), QStringLiteral("D"));
    t.FieldValues(QStringLiteral("USUARIO_REABERTURA"), usuario);
    // The new title belongs to the company the user is working in, which may differ from the old
    // title's; CODIGO_EMPRESA_ORIGEM was copied unchanged above.
    t.FieldValues(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
    // The user completes and saves it in the title window.
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(t);
}
