// The standard duplicata report of the worker, which the e-document screens print for the
// invoices under key 8: one band per duplicata holding its two copies.
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Format.h"
#include "platform/report/PPReport.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// The rows of the duplicatas of one branch of the union: related to the invoice itself
// (the duplicata is the title's value) or only through the invoice's order (the invoice's
// total).
QString RamoDuplicata(bool pelaNota)
{
    return QStringLiteral(
               "SELECT C.RAZAO_SOCIAL NOME_SACADO, C.ENDERECO ENDERECO_SACADO, C.CIDADE CIDADE_SACADO, C.UF UF_SACADO, C.CEP CEP_SACADO,\n"
               "       NORVA.FORMATA_CNPJ(C.CGC) CNPJ_SACADO, C.INSCRICAO_ESTADUAL IE_SACADO,\n"
               "       NS.NOTA_SAIDA, NS.VALOR_TOTAL VALOR_FATURA, TR.NUMERO_TITULO NUMERO_DUPLICATA, %1 VALOR_DUPLICATA,\n"
               "       NORVA.EXTENSO(%1) EXTENSO,\n"
               "       TR.DATA_VENCIMENTO, NS.DATA_EMISSAO, TR.DESCONTO, TR.DATA_DESCONTO,\n"
               "       E.RAZAO_SOCIAL NOME_EMPRESA, E.ENDERECO ENDERECO_EMPRESA, E.CIDADE || ' - ' || E.TELEFONE CIDADE_EMPRESA,\n"
               "       E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL IE_EMPRESA\n"
               "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER TR,\n"
               "       NORVA_FIN.CLIENTE C, NORVA_FIS.EMPRESA E\n"
               " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 8)\n"
               "   AND NS.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
               "   AND %2\n"
               "   AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
               "   AND C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
               "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n")
        .arg(pelaNota ? QStringLiteral("TR.VALOR") : QStringLiteral("NS.VALOR_TOTAL"),
             pelaNota ? QStringLiteral("RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA")
                      : QStringLiteral("RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND RT.SEQUENCIAL_NOTA_SAIDA IS NULL"));
}

} // namespace

void TF_eDocImpressaoBoleto::PreparaDuplicata()
{
    Q_Duplicata.SQL.Text(QStringLiteral("SELECT /*PRG# 9070*/ D.* FROM (\n") + RamoDuplicata(true) + QStringLiteral(" UNION ALL\n") +
                         RamoDuplicata(false) + QStringLiteral(") D\n ORDER BY D.NOME_SACADO, D.NOTA_SAIDA, D.DATA_VENCIMENTO"));
}

void TF_eDocImpressaoBoleto::MontaRelatorioDuplicata()
{
    PreparaDuplicata();
    ppRpDuplicata = std::make_unique<TppReport>();
    TppReport& r = *ppRpDuplicata;
    r.Page.PaperSize = A4;
    r.SetDataSet(&Q_Duplicata);
    r.AddPipeline(QStringLiteral("ppBDEPpDuplicata"), &Q_Duplicata);
    TRpBand* det = r.AddDetailBand();
    det->Height = 150;
    const double altura = 75; // each copy
    for (int via = 0; via < 2; ++via) {
        const double y = via * altura;
        auto rotulo = [&](const QString& texto, double left, double top, double width, bool negrito = false) {
            auto* l = det->Create<TRpLabel>(left, y + top, width, 5);
            l->Caption = texto;
            l->Font.Bold = negrito;
            return l;
        };
        auto campo = [&](const char* coluna, double left, double top, double width, const QString& formato = QString()) {
            auto* t = det->Create<TRpDBText>(left, y + top, width, 5);
            t->DataField = QString::fromLatin1(coluna);
            t->DisplayFormat = formato;
            return t;
        };
        auto* logo = det->Create<TRpImage>(0, y, 30, 14);
        logo->Name = QStringLiteral("ppImageLogo%1").arg(via + 1);
        campo("NOME_EMPRESA", 32, 0, 120)->Font.Bold = true;
        campo("ENDERECO_EMPRESA", 32, 5, 120);
        campo("CIDADE_EMPRESA", 32, 10, 120);
        auto* inscricoes = det->Create<TRpLabel>(32, y + 15, 150, 5);
        inscricoes->Name = QStringLiteral("ppLabelInscricoes%1").arg(via + 1);
        inscricoes->OnPrint = [this](TRpPrintable*, QString& v) {
            v = QStringLiteral("Insc. CNPJ: ") + Q_Duplicata.FieldByName(QStringLiteral("CNPJ_EMPRESA")).AsString() + QStringLiteral("   Insc. Est.: ") +
                Q_Duplicata.FieldByName(QStringLiteral("IE_EMPRESA")).AsString();
        };
        rotulo(via == 0 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"), 170, 0, 20, true);
        rotulo(QStringLiteral("F A T U R A"), 0, 22, 40, true);
        campo("NOTA_SAIDA", 0, 27, 30);
        campo("VALOR_FATURA", 32, 27, 30, QStringLiteral(",0.00"));
        rotulo(QStringLiteral("D U P L I C A T A"), 70, 22, 50, true);
        campo("NUMERO_DUPLICATA", 70, 27, 30);
        campo("VALOR_DUPLICATA", 102, 27, 30, QStringLiteral(",0.00"));
        campo("DATA_VENCIMENTO", 134, 27, 25, QStringLiteral("dd/mm/yyyy"));
        rotulo(QStringLiteral("Emissão:"), 162, 22, 25);
        campo("DATA_EMISSAO", 162, 27, 25, QStringLiteral("dd/mm/yyyy"));
        rotulo(QStringLiteral("Desconto:"), 0, 33, 20);
        campo("DESCONTO", 21, 33, 20, QStringLiteral(",0.00"));
        campo("DATA_DESCONTO", 45, 33, 25, QStringLiteral("dd/mm/yyyy"));
        campo("NOME_SACADO", 0, 39, 120);
        campo("ENDERECO_SACADO", 0, 44, 120);
        campo("CIDADE_SACADO", 0, 49, 60);
        campo("UF_SACADO", 62, 49, 10);
        campo("CEP_SACADO", 74, 49, 25);
        campo("CNPJ_SACADO", 100, 49, 45);
        campo("IE_SACADO", 147, 49, 40);
        auto* extenso = det->Create<TRpLabel>(0, y + 55, 190, 5);
        extenso->Name = QStringLiteral("ppLabelExtenso%1").arg(via + 1);
        extenso->OnPrint = [this](TRpPrintable*, QString& v) {
            v = QStringLiteral("**") + Q_Duplicata.FieldByName(QStringLiteral("EXTENSO")).AsString().trimmed() + QStringLiteral("**");
        };
        auto* aceite = det->Create<TRpLabel>(0, y + 61, 190, 10);
        aceite->Name = QStringLiteral("ppLabelReconhecimento%1").arg(via + 1);
        aceite->WordWrap = true;
        aceite->OnPrint = [this](TRpPrintable*, QString& v) {
            v = QStringLiteral("Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ") +
                Q_Duplicata.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString().trimmed() +
                QStringLiteral("., ou à sua ordem na praça e vencimento acima indicados.");
        };
    }
    r.BeforePrint = [&r](TRpReport*, bool&) {
        QImage logotipo;
        try {
            logotipo = LogotipoEmpresa();
        } catch (...) {
        }
        for (const auto& band : r.Bands())
            for (int via = 1; via <= 2; ++via)
                if (auto* i = dynamic_cast<TRpImage*>(band->FindPrintable(QStringLiteral("ppImageLogo%1").arg(via)))) i->Picture = logotipo;
    };
}
