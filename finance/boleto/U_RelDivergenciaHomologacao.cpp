/*
 * Builds and previews a report listing, for each recorded divergence, the changed field with its
 * old and new values. The constructor only fills in the SQL. Each preview run opens the query,
 * builds a new report bound to it, shows that report and closes the query again. The report reads
 * its rows through a pointer to the form's own query, so the query has to stay open until the
 * preview is gone.
 */
#include "finance/boleto/U_RelDivergenciaHomologacao.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "shell/routines/U_NORVA_BD.h"

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent* owner) : TFilter(owner), Q_Divergencia(kDataBase)
{
    Name(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    Caption(QStringLiteral("Divergências Homologação Boleto"));
    // The joins are all inner, so a divergence whose account, title, company, charge kind, agency
    // or bank has no match yields no line. Company code 7 is padded to "(07)" and the company name
    // follows with no space. Sorting by CAMPO_ALTERADO puts lines for the same field together.
    Q_Divergencia.SQL.Text(QStringLiteral(
        "SELECT D.SEQUENCIAL_CONTA_CORRENTE,\n"
        "       EC.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO ESPECIE_COBRANCA_DESCRICAO,\n"
        "       D.SEQUENCIAL_TITULO_RECEBER,\n"
        "       '(' || LPAD(TR.CODIGO_EMPRESA, 2, '0') || ')' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
        "       TR.CODIGO_BANCO || ' - ' || B.NOME BANCO_DESCRICAO,\n"
        "       AG.CODIGO_AGENCIA || ' - ' || AG.NOME AGENCIA_DESCRICAO,\n"
        "       CC.NUMERO_CONTA || '-' || CC.DIGITO || ' - ' || CC.NOME CONTA_DESCRICAO,\n"
        "       D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO\n"
        "  FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D, NORVA_FIN.CONTA_CORRENTE CC, NORVA_FIN.TITULO_RECEBER TR,\n"
        "       NORVA_FIS.EMPRESA E, NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.AGENCIA AG, NORVA_FIN.BANCO B\n"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND TR.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
        "   AND E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
        "   AND EC.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA\n"
        "   AND AG.CODIGO_BANCO = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA\n"
        "   AND B.CODIGO_BANCO = AG.CODIGO_BANCO\n"
        " ORDER BY D.CAMPO_ALTERADO"));
    DoCreate();
}

// The members are still alive while this body runs. Afterwards ppRelatorio, declared after
// Q_Divergencia, is destroyed first, so the report never outlives the query it points to.
TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() { BeforeDestruction(); }

void TF_Rel_DivergenciaHomologacao::MontaRelatorio()
{
    // Assigning here destroys the report of an earlier run, along with any pointer into it.
    ppRelatorio = std::make_unique<TppReport>();
    TppReport& r = *ppRelatorio;
    r.Page.PaperSize = Letter;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 6.35;
    r.SetDataSet(&Q_Divergencia);
    auto rotulo = [](TRpBand* band, const QString& nome, const QString& texto, double left, double top, double width) {
        auto* l = band->Create<TRpLabel>(left, top, width, 5);
        l->Name = nome;
        l->Caption = texto;
        return l;
    };
    auto campo = [](TRpBand* band, const char* coluna, double left, double top, double width) {
        auto* t = band->Create<TRpDBText>(left, top, width, 5);
        t->DataField = QString::fromLatin1(coluna);
        return t;
    };
    TRpBand* cab = r.AddHeaderBand();
    cab->Height = 48;
    auto* logo = cab->Create<TRpImage>(0, 0, 30, 15);
    logo->Name = QStringLiteral("ppImageLogo");
    auto* titulo = rotulo(cab, QStringLiteral("ppLabelTitulo"), QString(), 60, 0, 140);
    titulo->Alignment = taRightJustify;
    titulo->Font.Bold = true;
    // Tops advance by 5, the height of a line, so the last row ends at 42, just above the column
    // headings. Those run from 43 to 48, which is the full band height.
    const std::tuple<const char*, const char*, double> linhas[] = {{"Empresa:", "RAZAO_SOCIAL", 17},
                                                                   {"Banco:", "BANCO_DESCRICAO", 22},
                                                                   {"Agência:", "AGENCIA_DESCRICAO", 27},
                                                                   {"Conta Corrente:", "CONTA_DESCRICAO", 32},
                                                                   {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO", 37}};
    for (const auto& [texto, coluna, top] : linhas) {
        // The captions contain accented letters and need UTF-8 decoding; the column names are
        // plain ASCII, so Latin-1 is enough for them.
        rotulo(cab, QString(), QString::fromUtf8(texto), 0, top, 32);
        campo(cab, coluna, 33, top, 160);
    }
    rotulo(cab, QString(), QStringLiteral("Campo Alterado"), 0, 43, 60)->Font.Bold = true;
    rotulo(cab, QString(), QStringLiteral("Valor Antigo"), 62, 43, 66)->Font.Bold = true;
    rotulo(cab, QString(), QStringLiteral("Valor Novo"), 130, 43, 66)->Font.Bold = true;
    TRpBand* det = r.AddDetailBand();
    det->Height = 6;
    campo(det, "CAMPO_ALTERADO", 0, 0, 60);
    // The left edges and the width of 66 repeat those of the headings: 62 to 128 and 130 to 196.
    // Move a heading and its memo together.
    for (const auto& [coluna, left] : {std::pair{"VALOR_ANTIGO", 62.0}, std::pair{"VALOR_NOVO", 130.0}}) {
        auto* m = det->Create<TRpDBMemo>(left, 0, 66, 5);
        m->DataField = QString::fromLatin1(coluna);
    }
    TRpBand* rod = r.AddFooterBand();
    rod->Height = 8;
    rotulo(rod, QString(), QStringLiteral("VANTOREL Software"), 0, 1, 45);
    rotulo(rod, QString(), QStringLiteral("Usuário:"), 48, 1, 16);
    rotulo(rod, QStringLiteral("ppLabelUsuario"), UsuarioAtual(), 64, 1, 30);
    rotulo(rod, QString(), QStringLiteral("Emissão:"), 96, 1, 16);
    // The time is taken while the report is being built, not when a page prints. In this format
    // "nn" means minutes, as in "9:05".
    rotulo(rod, QStringLiteral("ppLabelEmissao"), FormatDateTime(QStringLiteral("dd/mm/yyyy h:nn"), Now()), 112, 1, 35);
    auto* pagina = rod->Create<TRpSysData>(170, 1, 30, 5);
    pagina->Data = qrsPageNoDesc;
    titulo->Caption = QStringLiteral("Divergências Homologação Boleto");
    r.BeforePrint = [this, logo](TRpReport*, bool&) {
        if (!logo->Enabled || logoCarregado_) return;
        try {
            // A logo that fails to load leaves the image empty instead of stopping the report.
            logo->Picture = LogotipoEmpresa();
        } catch (...) {
            logo->Picture = QImage();
        }
        logoCarregado_ = true;
    };
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    // Closing first makes Open run the SQL again, so the report shows the rows as they are now.
    Q_Divergencia.Close();
    Q_Divergencia.Open();
    MontaRelatorio();
    auto preview = std::make_unique<TF_Preview>(this);
    try {
        preview->Execute(ppRelatorio.get());
    } catch (...) {
        // The preview goes before the query closes, because its report still reads from that
        // query. Left to unwinding, it would be destroyed only after Close.
        preview.reset();
        Q_Divergencia.Close();
        throw;
    }
    preview.reset();
    Q_Divergencia.Close();
}
