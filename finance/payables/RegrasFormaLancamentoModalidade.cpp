// The fixed kind lists of the modality window's bank tabs and what choosing an item does.
#include "finance/payables/RegrasFormaLancamentoModalidade.h"
#include <QtCore/QStringList>

namespace {
const char* const kFormaIns22 = "ins:FINALIDADE_DOC=22";
} // namespace

const std::vector<TListaFormasModalidade>& ListasFormasModalidade()
{
    static const std::vector<TListaFormasModalidade> l = {
        {356, "", "dbFormaLancamentoReal", "-CODIGO_PARAMETRO_PAG_INSS;-ID_PARAMETRO_PAGAMENTO_INSS",
         "TIPO_PESSOA_FAVORECIDO=F;TIPO_CONTRIBUINTE=2;FINALIDADE_DOC=20", true, false, nullptr,
         {{"Crédito em Conta Corrente", "01", "CODIGO_BANCO_FORNECEDOR=356;@contribuinte"},
          {"Cheque Pagamento / Administrativo", "02", "@conta;@contribuinte"},
          {"DOC / TED", "03", "@contribuinte"},
          {"Recibo (OP à Disposição)", "10", "CODIGO_BANCO_FORNECEDOR=356;@conta;@contribuinte"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", "@fgts"},
          {"Tributo - DARF Normal", "16", kFormaIns22},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kFormaIns22},
          {"Tributo - DARF Simples", "18", "ins:FINALIDADE_DOC=22;ins:CODIGO_RECEITA_TRIBUTO=6106;ins:VALOR_RECEITA_BRUTA_ACUMULADA=0"},
          {"Pagamento com Autenticação", "20", ""},
          {"Tributo - GARE SP ICMS", "22", kFormaIns22},
          {"Tributo - GARE SP DR", "23", kFormaIns22},
          {"Tributo - GARE SP ITCMD", "24", kFormaIns22},
          {"Tributo - IPVA SP", "25", kFormaIns22},
          {"Tributo - Licenciamento SP", "26", "FINALIDADE_DOC=22"},
          {"Tributo - DPVAT SP", "27", "FINALIDADE_DOC=22;NUMERO_PARCELA_NOTIFICACAO=5"},
          {"Liquidação de Títulos do Próprio Banco", "30", "FINALIDADE_DOC=98"},
          {"Pagamento de Títulos de Outros Bancos", "31", "FINALIDADE_DOC=98;@contribuinte"},
          {"TED - Outra Titularidade", "41", "@contribuinte"},
          {"TED - Mesma Titularidade", "43", "@contribuinte"}}},
        {409, "", "dbFormaLancamentoUnb", "-CODIGO_PARAMETRO_PAG_INSS;-ID_PARAMETRO_PAGAMENTO_INSS",
         "TIPO_PESSOA_FAVORECIDO=F;CODIGO_COMPENSACAO=5", false, false, nullptr,
         {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", "@contribuinte;ins:FINALIDADE_DOC=2"},
          {"Crédito em Conta Corrente do Unibanco", "02", "@contribuinte;ins:FINALIDADE_DOC=2;ins:CODIGO_COMPENSACAO=5;CODIGO_BANCO_FORNECEDOR=409"},
          {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", "@contribuinte;_FINALIDADE_DOC;CODIGO_BANCO_FORNECEDOR=409"},
          {"Ordem Pagamento/Cheque Administrativo", "04", "@contribuinte;CODIGO_BANCO_FORNECEDOR=409;ins:FINALIDADE_DOC=7"},
          {"Liquidação de Títulos do Próprio Banco", "30", "@contribuinte"},
          {"Pagamento de Títulos de Outros Bancos", "31", "@contribuinte;FINALIDADE_DOC=9"},
          {"Tributo - DARF Simples", "05", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6;ins:CODIGO_RECEITA_TRIBUTO=6106"},
          {"Tributo - DARF Normal", "06", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6"},
          {"Tributo - GPS (Guia da Previdência Social)", "07", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6"}}},
        {745, "", "dbFormaLancamentoCtb", "-CODIGO_PARAMETRO_PAG_INSS;-ID_PARAMETRO_PAGAMENTO_INSS;-FINALIDADE_DOC;-CODIGO_COMPENSACAO",
         "TIPO_PESSOA_FAVORECIDO=F", false, false, nullptr,
         {{"DOC COMPE", "071", "-CODIGO_FILIAL"},
          {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", "-CODIGO_FILIAL"},
          {"Cheque administrativo", "073", ""},
          {"Pagamento de título bancário (Ficha de Compensação)", "081", "-CODIGO_FILIAL"},
          {"TED (novo)", "083", "-CODIGO_FILIAL"}}},
        {341, "", "dbFormaLancamentoItau", "", "TIPO_PESSOA_FAVORECIDO=F;TIPO_CONTRIBUINTE=2;FINALIDADE_DOC=20", false, true, "tbPIX",
         {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", ""},
          {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", "@agconta"},
          {"DOC \"C\"", "03", ""},
          {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", ""},
          {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", ""},
          {"DOC \"D\"", "07", ""},
          {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", "@agconta"},
          {"PAGAMENTO DE CONCESSIONÁRIAS", "13", ""},
          {"DARF NORMAL", "16", ""},
          {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", ""},
          {"DARF SIMPLES", "18", ""},
          {"IPTU", "19", ""},
          {"GARE - SP ICMS", "22", ""},
          {"IPVA", "25", ""},
          {"DPVAT", "27", ""},
          {"GR-PR - COM CÓDIGO DE BARRAS", "28", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", ""},
          {"TED - OUTRO TITULAR", "41", ""},
          {"TED - MESMO TITULAR", "43", ""},
          {"CARTÃO SALÁRIO", "60", ""},
          {"PIX TRANSFERÊNCIA", "45", "@pix"},
          {"PIX QR-CODE", "47", "@qrcode"}}},
        {33, "", "dbFormaLancamentoSantander", "-CODIGO_PARAMETRO_PAG_INSS;-ID_PARAMETRO_PAGAMENTO_INSS", "FINALIDADE_DOC=20", false, true, nullptr,
         {{"Crédito em Conta Corrente", "01", "!obs;CODIGO_COMPENSACAO=000;@santander"},
          {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", "!obs;CODIGO_COMPENSACAO=700"},
          {"Crédito em Conta Poupança", "05", "!obs"},
          {"Ordem de Pagamento/Recibo", "10", "!obs;@agconta"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", ""},
          {"Tributo - DARF Normal", "16", ""},
          {"Tributo - GPS (Guia da Previdência Social)", "17", ""},
          {"Tributo - DARF Simples", "18", ""},
          {"Caixa \"Autenticação\"", "20", "!obs"},
          {"Tributo - GARE SP ICMS", "22", ""},
          {"Tributo - GARE SP DR", "23", ""},
          {"Tributo - GARE SP ITCMD", "24", ""},
          {"Tributo - IPVA SP, RS e MG", "25", ""},
          {"Tributo - LICENCIAMENTO SP, RS e MG", "26", ""},
          {"Tributo - DPVAT SP, RS e MG", "27", ""},
          {"Liquidação de Títulos do Próprio Banco", "30", ""},
          {"Liquidação de Títulos outros Bancos", "31", ""},
          {"Ordem de Crédito por Teleprocessamento - OCT", "35", ""}}},
        {237, "CNAB 240", "DBCBFormaLancamentoBradesco", "", "TIPO_PESSOA_FAVORECIDO=F;TIPO_CONTRIBUINTE=2;FINALIDADE_DOC=01", false, true, "TabPix",
         {{"Cadastro de favorecidos \t", "99", ""},
          {"Cartão Salário\t", "04", ""},
          {"Cheque Pagamento / Administrativo\t", "02", "@agconta"},
          {"Crédito em Conta Corrente\t", "01", ""},
          {"Crédito em Conta Poupança\t", "05", ""},
          {"Débito em Conta Corrente\t", "50", ""},
          {"Depósito Judicial em Conta Corrente\t", "71", ""},
          {"Depósito Judicial em Poupança\t", "72", ""},
          {"DOC/TED\t", "03", ""},
          {"Extrato de Conta Corrente\t", "40", ""},
          {"Extrato de Conta Investimento\t", "73", ""},
          {"Extrato para Gestão de Caixa\t", "70", ""},
          {"Liquidação de Títulos do Próprio Banco", "30", ""},
          {"OP à Disposição\t", "10", ""},
          {"Pagamento com Autenticação\t", "20", ""},
          {"Pagamento de Contas e Tributos com Código de Barras\t", "11", ""},
          {"Pagamento de Títulos de Outros Bancos", "31", ""},
          {"Pix QR-CODE", "47", "@qrcode"},
          {"Pix Transferência", "45", "@pix"},
          {"TED - Mesma Titularidade \t", "43", ""},
          {"TED - Outra Titularidade \t", "41", ""},
          {"TED para Transferência de Conta Investimento\t", "44", ""},
          {"Tributo - DARF Normal\t", "16", ""},
          {"Tributo - DARF Simples\t", "18", ""},
          {"Tributo - DARJ\t", "21", ""},
          {"Tributo - DPVAT\t", "27", ""},
          {"Tributo - GARE-SP DR\t", "23", ""},
          {"Tributo - GARE-SP ICMS\t", "22", ""},
          {"Tributo - GARE-SP ITCMD\t", "24", ""},
          {"Tributo - GPS (Guia da Previdência Social)\t", "17", ""},
          {"Tributo - IPTU - Prefeituras\t", "19", ""},
          {"Tributo - IPVA\t", "25", ""},
          {"Tributo - Licenciamento\t", "26", ""}}},
    };
    return l;
}

const TListaFormasModalidade* ListaFormasDoBancoModalidade(int banco, const QString& leiaute)
{
    for (const TListaFormasModalidade& l : ListasFormasModalidade())
        if (l.banco == banco && (banco != 237 || leiaute == QLatin1String(l.leiaute))) return &l;
    return nullptr;
}

namespace {
// Expands one list of effects into the result.
void EfeitosFormaModalidade(const char* efeitos, bool insercao, bool pagamentoFgts, TResultadoFormaModalidade& r)
{
    const auto grava = [&r](const char* c, const Variant& v) { r.Escritas.push_back({QLatin1String(c), v}); };
    for (const QString& e : QString::fromUtf8(efeitos).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (e == QLatin1String("@contribuinte")) {
            grava("TIPO_CONTRIBUINTE", Null);
            grava("ID_CONTRIBUINTE", Null);
        } else if (e == QLatin1String("@conta")) {
            grava("CONTA_CORRENTE_FORNECEDOR", Variant(QString()));
            grava("DIGITO_CONTA_FORNECEDOR", Variant(QString()));
        } else if (e == QLatin1String("@agconta")) {
            for (const char* c : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
                grava(c, Null);
        } else if (e == QLatin1String("@pix")) {
            // The supplier's key is copied first by the window; then the account goes.
            r.Pix = true;
            for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                  "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "PIX_QRCODE"})
                grava(c, Null);
        } else if (e == QLatin1String("@qrcode")) {
            r.QRCode = true;
            for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                  "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"})
                grava(c, Null);
        } else if (e == QLatin1String("@fgts")) {
            if (insercao) grava("FINALIDADE_DOC", Variant(pagamentoFgts ? QStringLiteral("22") : QStringLiteral("98")));
        } else if (e == QLatin1String("@santander")) {
            r.ExigeSantander = true;
        } else if (e == QLatin1String("!obs")) {
            r.PermiteObservacao = true;
        } else if (e.startsWith(QLatin1Char('-'))) {
            r.Escritas.push_back({e.mid(1), Null});
        } else if (e.startsWith(QLatin1Char('_'))) {
            r.Escritas.push_back({e.mid(1), Variant(QString())});
        } else {
            QString atribuicao = e;
            if (atribuicao.startsWith(QLatin1String("ins:"))) {
                if (!insercao) continue;
                atribuicao = atribuicao.mid(4);
            }
            const int igual = static_cast<int>(atribuicao.indexOf(QLatin1Char('=')));
            r.Escritas.push_back({atribuicao.left(igual), Variant(atribuicao.mid(igual + 1))});
        }
    }
}
} // namespace

TResultadoFormaModalidade AplicaFormaLancamentoModalidade(const TListaFormasModalidade& lista, int item, bool insercao, bool pagamentoFgts)
{
    TResultadoFormaModalidade r;
    // What every form writes first, and a new row's defaults;
    EfeitosFormaModalidade(lista.antes, insercao, pagamentoFgts, r);
    if (insercao) EfeitosFormaModalidade(lista.insercao, insercao, pagamentoFgts, r);
    // then the chosen form's modality and its own effects.
    const bool escolhido = item >= 0 && item < static_cast<int>(lista.itens.size());
    if (escolhido) {
        const TFormaLancamentoFixa& f = lista.itens[static_cast<size_t>(item)];
        r.Modalidade = QLatin1String(f.codigo);
        r.Escritas.push_back({QStringLiteral("MODALIDADE_PAGAMENTO"), Variant(r.Modalidade)});
        EfeitosFormaModalidade(f.efeitos, insercao, pagamentoFgts, r);
    }
    if (lista.inssMenos16 && r.Modalidade != QLatin1String("16")) {
        r.Escritas.push_back({QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), Null});
        r.Escritas.push_back({QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), Null});
    }
    // Forms without a favoured party of their own clear it.
    if (lista.limpaFavorecido && (!escolhido || (item >= 5 && item <= 14))) {
        r.Escritas.push_back({QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), Variant(QString())});
        r.Escritas.push_back({QStringLiteral("TIPO_PESSOA_FAVORECIDO"), Variant(QString())});
    }
    return r;
}
