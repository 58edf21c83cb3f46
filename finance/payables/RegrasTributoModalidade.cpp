#include "finance/payables/RegrasTributoModalidade.h"
#include <QtCore/QStringList>

const std::vector<TCodigoPagamentoModalidade>& CodigosPagamentoModalidade()
{
    static const std::vector<TCodigoPagamentoModalidade> c = {{"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
                                                             {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
                                                             {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"},
                                                             {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"},
                                                             {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"}};
    return c;
}

// Eight descriptions are the published ones; the others name their code and the
// identification it takes.
const std::vector<TCodigoGPSModalidade>& CodigosGPSModalidade()
{
    static const std::vector<TCodigoGPSModalidade> c = {
        {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
        {3204, "Código de Pagamento GPS 3204 - DEBCAD", '1'},
        {4006, "Código de Pagamento GPS 4006 - DEBCAD", '1'},
        {6440, "Código de Pagamento GPS 6440 - DEBCAD", '1'},
        {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {6106, "Código de Pagamento GPS 6106 - Referência", '2'},
        {6203, "Código de Pagamento GPS 6203 - Referência", '2'},
        {6300, "Código de Pagamento GPS 6300 - Referência", '2'},
        {8001, "Código de Pagamento GPS 8001 - Referência", '2'},
        {8109, "Código de Pagamento GPS 8109 - Referência", '2'},
        {8133, "Código de Pagamento GPS 8133 - Referência", '2'},
        {8141, "Código de Pagamento GPS 8141 - Referência", '2'},
        {8150, "Código de Pagamento GPS 8150 - Referência", '2'},
        {8168, "Código de Pagamento GPS 8168 - Referência", '2'},
        {8176, "Código de Pagamento GPS 8176 - Referência", '2'},
        {8206, "Código de Pagamento GPS 8206 - Referência", '2'},
        {8257, "Código de Pagamento GPS 8257 - Referência", '2'},
        {2003, "Código de Pagamento GPS 2003 - CNPJ", '3'},
        {2011, "Código de Pagamento GPS 2011 - CNPJ", '3'},
        {2020, "Código de Pagamento GPS 2020 - CNPJ", '3'},
        {2100, "Empresas em Geral CNPJ", '3'},
        {2119, "Código de Pagamento GPS 2119 - CNPJ", '3'},
        {2305, "Código de Pagamento GPS 2305 - CNPJ", '3'},
        {2402, "Código de Pagamento GPS 2402 - CNPJ", '3'},
        {2437, "Código de Pagamento GPS 2437 - CNPJ", '3'},
        {2445, "Código de Pagamento GPS 2445 - CNPJ", '3'},
        {2500, "Código de Pagamento GPS 2500 - CNPJ", '3'},
        {2607, "Código de Pagamento GPS 2607 - CNPJ", '3'},
        {2615, "Código de Pagamento GPS 2615 - CNPJ", '3'},
        {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
        {2640, "Código de Pagamento GPS 2640 - CNPJ", '3'},
        {2909, "Código de Pagamento GPS 2909 - CNPJ", '3'},
        {2917, "Código de Pagamento GPS 2917 - CNPJ", '3'},
        {3000, "Código de Pagamento GPS 3000 - CNPJ", '3'},
        {4103, "Código de Pagamento GPS 4103 - CNPJ", '3'},
        {4316, "Código de Pagamento GPS 4316 - CNPJ", '3'},
        {5037, "Código de Pagamento GPS 5037 - CNPJ", '3'},
        {5045, "Código de Pagamento GPS 5045 - CNPJ", '3'},
        {5053, "Código de Pagamento GPS 5053 - CNPJ", '3'},
        {5061, "Código de Pagamento GPS 5061 - CNPJ", '3'},
        {5088, "Código de Pagamento GPS 5088 - CNPJ", '3'},
        {5096, "Código de Pagamento GPS 5096 - CNPJ", '3'},
        {5100, "Código de Pagamento GPS 5100 - CNPJ", '3'},
        {5118, "Código de Pagamento GPS 5118 - CNPJ", '3'},
        {5126, "Código de Pagamento GPS 5126 - CNPJ", '3'},
        {5134, "Código de Pagamento GPS 5134 - CNPJ", '3'},
        {6408, "Código de Pagamento GPS 6408 - CNPJ", '3'},
        {2208, "Empresas em Geral CEI", '6'},
        {2216, "Código de Pagamento GPS 2216 - CEI", '6'},
        {2321, "Código de Pagamento GPS 2321 - CEI", '6'},
        {2429, "Código de Pagamento GPS 2429 - CEI", '6'},
        {2682, "Código de Pagamento GPS 2682 - CEI", '6'},
        {2704, "Código de Pagamento GPS 2704 - CEI", '6'},
        {2712, "Código de Pagamento GPS 2712 - CEI", '6'},
        {2801, "Código de Pagamento GPS 2801 - CEI", '6'},
        {2810, "Código de Pagamento GPS 2810 - CEI", '6'},
        {3107, "Código de Pagamento GPS 3107 - CEI", '6'},
        {6432, "Código de Pagamento GPS 6432 - CEI", '6'},
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
        {1104, "Código de Pagamento GPS 1104 - NIT/PIS/PASEP", '7'},
        {1120, "Código de Pagamento GPS 1120 - NIT/PIS/PASEP", '7'},
        {1147, "Código de Pagamento GPS 1147 - NIT/PIS/PASEP", '7'},
        {1406, "Código de Pagamento GPS 1406 - NIT/PIS/PASEP", '7'},
        {1457, "Código de Pagamento GPS 1457 - NIT/PIS/PASEP", '7'},
        {1503, "Código de Pagamento GPS 1503 - NIT/PIS/PASEP", '7'},
        {1554, "Código de Pagamento GPS 1554 - NIT/PIS/PASEP", '7'},
        {1600, "Código de Pagamento GPS 1600 - NIT/PIS/PASEP", '7'},
        {1651, "Código de Pagamento GPS 1651 - NIT/PIS/PASEP", '7'},
        {1708, "Código de Pagamento GPS 1708 - NIT/PIS/PASEP", '7'},
        {6467, "Código de Pagamento GPS 6467 - NIT/PIS/PASEP", '7'},
        {6459, "Código de Pagamento GPS 6459 - NB", '8'},
        {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", '8'},
        {9016, "Código de Pagamento GPS 9016 - NB", '8'},
        {4200, "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
        {4308, "Código de Pagamento GPS 4308 - Nº do Título", '9'},
    };
    return c;
}

QString SQLTipoDocUnbModalidade()
{
    QStringList linhas;
    for (const TCodigoGPSModalidade& g : CodigosGPSModalidade())
        linhas << QStringLiteral("SELECT %1%2 \"Código\", '%3' \"Descrição\", '%4' \"Tipo documento\" FROM dual")
                      .arg(linhas.isEmpty() ? QStringLiteral("/*PRG #6018 */ ") : QString())
                      .arg(g.codigo)
                      .arg(QString::fromUtf8(g.descricao), QString(QLatin1Char(g.tipo)));
    return QStringLiteral("SELECT * FROM (\n") + linhas.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\n) ORDER BY \"Tipo documento\"");
}
