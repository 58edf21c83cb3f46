/*
 * Holds two fixed tables for the payment modality and builds an SQL query from the second. The
 * tables are returned by reference to data created on the first call and kept until the program
 * ends, so callers may hold the reference but cannot change the rows. The query turns each row of
 * the GPS table into a SELECT of constants, so a code added to the table appears in the query with
 * no other edit.
 */
#include "finance/payables/RegrasTributoModalidade.h"
#include <QtCore/QStringList>

const std::vector<TCodigoPagamentoModalidade>& CodigosPagamentoModalidade()
{
    // Each entry ties two names together, so both must be changed as a pair.
    static const std::vector<TCodigoPagamentoModalidade> c = {{"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
                                                             {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
                                                             {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"},
                                                             {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"},
                                                             {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"}};
    return c;
}

// Eight codes carry their published description; every other code is shown by itself.
const std::vector<TCodigoGPSModalidade>& CodigosGPSModalidade()
{
    // Rows are grouped by the type character in the last field. The description goes between
    // single quotes in the SQL text as it stands, so a new one must not contain an apostrophe.
    static const std::vector<TCodigoGPSModalidade> c = {
        {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
        {3204, "3204", '1'},
        {4006, "4006", '1'},
        {6440, "6440", '1'},
        {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)", '2'},
        {6106, "6106", '2'},
        {6203, "6203", '2'},
        {6300, "6300", '2'},
        {8001, "8001", '2'},
        {8109, "8109", '2'},
        {8133, "8133", '2'},
        {8141, "8141", '2'},
        {8150, "8150", '2'},
        {8168, "8168", '2'},
        {8176, "8176", '2'},
        {8206, "8206", '2'},
        {8257, "8257", '2'},
        {2003, "2003", '3'},
        {2011, "2011", '3'},
        {2020, "2020", '3'},
        {2100, "Empresas em Geral CNPJ", '3'},
        {2119, "2119", '3'},
        {2305, "2305", '3'},
        {2402, "2402", '3'},
        {2437, "2437", '3'},
        {2445, "2445", '3'},
        {2500, "2500", '3'},
        {2607, "2607", '3'},
        {2615, "2615", '3'},
        {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
        {2640, "2640", '3'},
        {2909, "2909", '3'},
        {2917, "2917", '3'},
        {3000, "3000", '3'},
        {4103, "4103", '3'},
        {4316, "4316", '3'},
        {5037, "5037", '3'},
        {5045, "5045", '3'},
        {5053, "5053", '3'},
        {5061, "5061", '3'},
        {5088, "5088", '3'},
        {5096, "5096", '3'},
        {5100, "5100", '3'},
        {5118, "5118", '3'},
        {5126, "5126", '3'},
        {5134, "5134", '3'},
        {6408, "6408", '3'},
        {2208, "Empresas em Geral CEI", '6'},
        {2216, "2216", '6'},
        {2321, "2321", '6'},
        {2429, "2429", '6'},
        {2682, "2682", '6'},
        {2704, "2704", '6'},
        {2712, "2712", '6'},
        {2801, "2801", '6'},
        {2810, "2810", '6'},
        {3107, "3107", '6'},
        {6432, "6432", '6'},
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
        {1104, "1104", '7'},
        {1120, "1120", '7'},
        {1147, "1147", '7'},
        {1406, "1406", '7'},
        {1457, "1457", '7'},
        {1503, "1503", '7'},
        {1554, "1554", '7'},
        {1600, "1600", '7'},
        {1651, "1651", '7'},
        {1708, "1708", '7'},
        {6467, "6467", '7'},
        {6459, "6459", '8'},
        {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", '8'},
        {9016, "9016", '8'},
        {4200, "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
        {4308, "4308", '9'},
    };
    return c;
}

QString SQLTipoDocUnbModalidade()
{
    // Collects one SELECT per table row; the separator is added only when they are joined, so none
    // trails after the last.
    QStringList linhas;
    // The list is still empty only for the first row, so the leading SQL comment appears once, in
    // the first SELECT. Description and type are filled in by a single arg call, so a percent
    // sequence inside a description would not be taken for a placeholder. Descriptions are decoded
    // from UTF-8 to keep their accents.
    for (const TCodigoGPSModalidade& g : CodigosGPSModalidade())
        linhas << QStringLiteral("SELECT %1%2 \"Código\", '%3' \"Descrição\", '%4' \"Tipo documento\" FROM dual")
                      .arg(linhas.isEmpty() ? QStringLiteral("/*PRG #6018 */ ") : QString())
                      .arg(g.codigo)
                      .arg(QString::fromUtf8(g.descricao), QString(QLatin1Char(g.tipo)));
    // Wrapping the union in an outer SELECT lets ORDER BY use the column alias over all rows. It
    // sorts by document type alone, so SQL guarantees no order among codes of the same type.
    return QStringLiteral("SELECT * FROM (\n") + linhas.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\n) ORDER BY \"Tipo documento\"");
}
