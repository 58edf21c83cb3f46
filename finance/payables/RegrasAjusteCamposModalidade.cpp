#include "finance/payables/RegrasAjusteCamposModalidade.h"

namespace {
using AcaoAjuste = TAcaoTelaModalidade;

struct TAjusteCamposAcoes {
    const TEntradaAjusteModalidade& e;
    TAjusteModalidade r;
    std::map<QString, QString> valores;
    explicit TAjusteCamposAcoes(const TEntradaAjusteModalidade& entrada) : e(entrada), valores(entrada.Valores) {}

    void Add(AcaoAjuste a, const QString& c, bool on = true, const QString& t = QString()) { r.Acoes.push_back({a, c, on, -1, t}); }
    void Grava(const char* c, const char* v)
    {
        Add(AcaoAjuste::GravaCampo, QLatin1String(c), true, QLatin1String(v));
        valores[QLatin1String(c)] = QLatin1String(v);
    }
    void Limpa(const char* c)
    {
        Add(AcaoAjuste::LimpaCampo, QLatin1String(c));
        valores[QLatin1String(c)].clear();
    }
    void Limpa(std::initializer_list<const char*> cs)
    {
        for (const char* c : cs) Limpa(c);
    }
    bool Branco(const char* c) const
    {
        auto it = valores.find(QLatin1String(c));
        return it == valores.end() || it->second.trimmed().isEmpty();
    }
    void SeBranco(const char* c, const char* v)
    {
        if (Branco(c)) Grava(c, v);
    }
    void Boleto() { Limpa({"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                           "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"}); }
    void Tributo()
    {
        Limpa({"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
               "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES", "CODIGO_PARAMETRO_PAG_INSS",
               "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    }
    void Conta()
    {
        Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
               "DIGITO_CONTA_FORNECEDOR"});
    }
    // The bank's names: its bank label, type label, typed bar-code editor and clearing-house group.
    const char *rotuloBanco = "", *rotuloTipo = "", *codigoBarra = "", *camara = "";
    void ResetaCodigoBarra()
    {
        Limpa("ID_TIPO_CODBAR");
        Add(AcaoAjuste::Legenda, QLatin1String(rotuloBanco), true, QString());
        Add(AcaoAjuste::Legenda, QLatin1String(rotuloTipo), true, QString());
    }
    void ResetaGrade()
    {
        Add(AcaoAjuste::LimpaTexto, QLatin1String(codigoBarra));
        Add(AcaoAjuste::FechaGrade, QString());
    }
    void Guarda() { r.VModalidadePagamento = e.Modalidade; }
    bool Em(const char* lista) const { return ModalidadeNaLista(e.Modalidade, lista); }

    // The credit branch of Banrisul, Sofisa and Sicoob.
    void Credito(const char* listaReset, const char* listaGrupo, bool sempre)
    {
        Add(AcaoAjuste::Habilitado, QLatin1String(camara), true);
        Boleto();
        Tributo();
        Limpa({"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
        ResetaGrade();
        const QString& v = e.VModalidadePagamento;
        if (!v.trimmed().isEmpty() && !ModalidadeNaLista(v, listaReset)) ResetaCodigoBarra();
        if (sempre) {
            Grava("FINALIDADE_TED", "5");
            Grava("FINALIDADE_DOC", "20");
            Grava("COMP_TIPO_SERVICO", "01");
        } else {
            SeBranco("FINALIDADE_TED", "5");
            SeBranco("FINALIDADE_DOC", "20");
            SeBranco("COMP_TIPO_SERVICO", "01");
        }
        SeBranco("INDICATIVO_FORMA_PAGAMENTO", "01");
        if (Em(listaGrupo)) {
            Add(AcaoAjuste::Habilitado, QLatin1String(camara), false);
            Grava("CODIGO_COMPENSACAO", e.Modalidade == QLatin1String("03") ? "700" : "018");
        } else {
            Limpa("CODIGO_COMPENSACAO");
        }
        Guarda();
    }
    void BoletoBD()
    {
        Limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"});
        Tributo();
        Boleto();
        Grava("FINALIDADE_DOC", "3");
        Guarda();
    }
    void TributoBD()
    {
        Limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"});
        Boleto();
        Limpa("VALOR_DOCUMENTO");
        ResetaCodigoBarra();
        ResetaGrade();
        if (e.Modalidade != QLatin1String("16"))
            Limpa({"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
        Grava("FINALIDADE_DOC", "3");
        Guarda();
    }
};
}  // namespace

TAjusteModalidade AjustaCamposModalidade(const TEntradaAjusteModalidade& e)
{
    TAjusteCamposAcoes a(e);
    if (!e.Insercao) return a.r;
    switch (e.Banco) {
    case 41: a.rotuloBanco = "LblBancoFornBanrisul", a.rotuloTipo = "LblTipoCodigoBarraBanrisul", a.codigoBarra = "edtBanrisulCodBarraTT",
             a.camara = "rgpBanrisulCamaraCompensacao"; break;
    case 422: a.rotuloBanco = "LblBancoFornSafra", a.rotuloTipo = "LblTipoCodigoBarraSafra", a.codigoBarra = "edtSafraCodBarraTT",
              a.camara = "rgpSafraCamaraCompensacao"; break;
    case 637: a.rotuloBanco = "LblBancoFornSofisa", a.rotuloTipo = "LblTipoCodigoBarraSofisa", a.codigoBarra = "edtSofisaCodBarraTT",
              a.camara = "rgpSofisaCamaraCompensacao"; break;
    case 756: a.rotuloBanco = "LblBancoFornSicoob", a.rotuloTipo = "LblTipoCodigoBarraSicoob", a.codigoBarra = "EdtCodBarraSicoob",
              a.camara = "cxDBRadioGroup28"; break;
    default: return a.r;
    }
    // The opening defaults.
    a.Grava("TIPO_PESSOA_FAVORECIDO", "F");
    a.Grava("TIPO_CONTRIBUINTE", "2");
    auto banco = a.valores.find(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (banco != a.valores.end() && banco->second.trimmed() == QLatin1String("0")) a.Limpa("CODIGO_BANCO_FORNECEDOR");
    switch (e.Banco) {
    case 41:
        if (a.Em("01, 03, 10, 41, 43, 45")) {
            a.Credito("01, 10, 03, 41, 43, 45", "03, 41, 43, 10", false);
            if (e.Modalidade == QLatin1String("45")) {
                a.Grava("CODIGO_COMPENSACAO", "009");
                if (e.ItemTipoChaveBanrisul != 4) {
                    a.Conta();
                    a.Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
                }
                a.Limpa({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                         "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
                a.Add(AcaoAjuste::ChaveDoFornecedor, QString());
                a.Add(AcaoAjuste::CliqueTipoChaveBanrisul, QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
            }
        } else if (a.Em("20, 30, 31")) {
            a.BoletoBD();
        } else if (a.Em("16, 17, 18")) {
            a.TributoBD();
        }
        break;
    case 422:
        a.Grava("INDICATIVO_FORMA_PAGAMENTO", "01");
        a.Grava("TIPO_DOCUMENTO", "OUT");
        if (a.Em("CC, DOC, TED, CHQ")) {
            a.Boleto();
            a.Tributo();
            a.Limpa({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
            a.ResetaGrade();
            a.Guarda();
        } else if (a.Em("CAB, COB")) {
            a.Limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
            a.Tributo();
            a.Boleto();
            a.Limpa("FINALIDADE_DOC");
            a.ResetaCodigoBarra();
            a.Guarda();
        }
        break;
    case 637:
        if (a.Em("01, 03, 05, 41, 43, 44, 50, 70")) a.Credito("01, 03, 05, 41, 43, 44", "03, 41, 43, 44", true);
        else if (a.Em("30, 31")) a.BoletoBD();
        else if (a.Em("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27")) a.TributoBD();
        else if (a.Em("45, 47")) {
            a.Conta();
            a.Limpa({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                     "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
        }
        break;
    case 756:
        if (a.Em("01, 03, 05, 41, 43")) a.Credito("01, 03, 05, 41, 43", "03, 41, 43", true);
        else if (a.Em("30, 31")) a.BoletoBD();
        else if (a.Em("16, 17, 18")) a.TributoBD();
        break;
    }
    return a.r;
}
