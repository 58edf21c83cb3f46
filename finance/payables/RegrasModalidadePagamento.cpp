#include "finance/payables/RegrasModalidadePagamento.h"
#include "finance/payables/RegrasTituloPagar.h"

const std::vector<TAbaBancoModalidade>& AbasBancoModalidade()
{
    static const std::vector<TAbaBancoModalidade> abas = {
        {"TabBrasil", 1},       {"TabSantander", 33}, {"tabBanrisul", 41},   {"TabBradesco", 237}, {"TabBradescoCNAB240", 237},
        {"TabItau", 341},       {"TabReal", 356},     {"TabHSBC", 399},      {"TabUnibanco", 409}, {"TabCitibank", 745},
        {"tabSofisa", 637},     {"TbSSicoob", 756},   {"tabSafra", 422}};
    return abas;
}

QString AbaDoBancoModalidade(int banco, const QString& leiautePagfor)
{
    const bool cnab240 = leiautePagfor == QLatin1String("CNAB 240");
    for (const TAbaBancoModalidade& a : AbasBancoModalidade()) {
        if (a.banco != banco) continue;
        const QString nome = QLatin1String(a.aba);
        if (banco == 237 && (nome == QLatin1String("TabBradescoCNAB240")) != cnab240) continue;
        return nome;
    }
    return {};
}

namespace {
// The kinds of a paying bank that pass without the favoured party's document check.
struct TIsencaoFavorecido {
    int banco;
    std::vector<int> modalidades;
};
const TIsencaoFavorecido kIsencoesFavorecido[] = {
    {1, {11, 16, 17, 18, 21, 22, 23, 24}},
    {275, {16, 17, 18, 22, 23, 24, 25, 26, 27}},
    {409, {5, 6, 7}},
    {341, {16, 17, 18, 19, 22, 25, 27, 28}},
};
QString DuasLinhasModalidade(const char* primeira, const char* segunda)
{
    return QString::fromUtf8(primeira) + QLatin1Char('\n') + QString::fromUtf8(segunda);
}
void TipoContaComDoisDigitos(QString& tipoConta)
{
    if (tipoConta == QLatin1String("1") || tipoConta == QLatin1String("2")) tipoConta.prepend(QLatin1Char('0'));
}
} // namespace

TChecagemBancoModalidade ChecagemBancoModalidade(int banco, const QString& modalidade, const QString& finalidadeDoc)
{
    TChecagemBancoModalidade c;
    if (banco == 237) {
        c.ValidaFavorecido = true;
        c.Pix = TFormaPixModalidade::Bradesco;
        return c;
    }
    if (banco == 399) {
        c.ValidaFavorecido = finalidadeDoc.trimmed() != QLatin1String("22");
        return c;
    }
    if (banco == 341) c.Pix = TFormaPixModalidade::Itau;
    bool ok = false;
    const int numero = modalidade.trimmed().toInt(&ok);
    for (const TIsencaoFavorecido& i : kIsencoesFavorecido)
        if (i.banco == banco)
            c.ValidaFavorecido = !ok || std::find(i.modalidades.begin(), i.modalidades.end(), numero) == i.modalidades.end();
    return c;
}

QString RegraMesmoBancoModalidade(int banco, const QString& modalidade, int bancoFornecedor)
{
    const auto em = [&](std::initializer_list<const char*> l) {
        for (const char* m : l)
            if (modalidade == QLatin1String(m)) return true;
        return false;
    };
    if (banco == 399) {
        if (em({"01", "02", "05", "07", "34", "30"}) && bancoFornecedor != banco)
            return QString::fromUtf8("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
        if (em({"03", "31"}) && bancoFornecedor == banco)
            return QString::fromUtf8("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    }
    if (banco == 409 && em({"02", "03", "04"}) && bancoFornecedor != 409)
        return QString::fromUtf8("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
    return {};
}

TRecusaModalidade ConfereChavePixModalidade(TFormaPixModalidade forma, TDadosPixModalidade& d)
{
    if (!d.TipoChave.isEmpty() && d.ChavePix.isEmpty())
        return {QString::fromUtf8("O tipo de chave está marcado, necessário informar a chave pix."), false};
    if (forma == TFormaPixModalidade::Itau) TipoContaComDoisDigitos(d.TipoConta);
    // The stored kind "02" is the e-mail item, "03" the CPF/CNPJ item of the key box.
    const int item = d.TipoChave == QLatin1String("02") ? 1 : d.TipoChave == QLatin1String("03") ? 2 : -1;
    if (item >= 0) {
        const QString recusa = ConfereChavePix(item, d.ChavePix);
        if (!recusa.isEmpty()) return {recusa, true};
    }
    if (forma == TFormaPixModalidade::Bradesco) TipoContaComDoisDigitos(d.TipoConta);
    const bool bradesco = forma == TFormaPixModalidade::Bradesco;
    if (d.TipoChave.isEmpty() || d.ChavePix.isEmpty() || (bradesco && d.TipoConta.isEmpty()) || d.FinalidadeDoc.isEmpty())
        return {bradesco ? DuasLinhasModalidade("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                                "obrigatórios para a modalidade 45.", "Favor Verificar!")
                         : DuasLinhasModalidade("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                                                "para a modalidade 45.", "Favor Verificar!"),
                false};
    return {};
}

TRecusaModalidade ConfereQRCodePixModalidade(TFormaPixModalidade forma, TDadosPixModalidade& d)
{
    TipoContaComDoisDigitos(d.TipoConta);
    const bool bradesco = forma == TFormaPixModalidade::Bradesco;
    if (d.QRCode.isEmpty() || (bradesco && d.TipoConta.isEmpty()) || d.FinalidadeDoc.isEmpty())
        return {bradesco ? DuasLinhasModalidade("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                                "para a modalidade 47.", "Favor Verificar!")
                         : DuasLinhasModalidade("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a "
                                                "modalidade 47.", "Favor Verificar!"),
                false};
    return {};
}

const std::vector<TFormaLancamentoBB>& FormasLancamentoBB()
{
    using E = TEfeitoFormaBB;
    static const std::vector<TFormaLancamentoBB> formas = {
        {"Crédito em Conta Corrente", "01", E::ContaBB},
        {"Crédito Administrativo", "02", E::SemConta},
        {"DOC/TED - Documento de Crédito", "03", E::SoContribuinte},
        {"Cartão Salário", "04", E::CartaoSalario},
        {"Crédito em Conta Poupança", "05", E::Poupanca},
        {"OP à disposição", "10", E::OrdemPagamento},
        {"Liquidação de Títulos do próprio Banco", "30", E::Documento},
        {"Pagamento de Títulos de outros Bancos", "31", E::Documento},
        {"Pagamento de Contas e Tributos com Código de Barras", "11", E::Documento},
        {"Tributo - DARF Normal", "16", E::Documento},
        {"Tributo - GPS (Guia da Previdência Social)", "17", E::Documento},
        {"Tributo - DARF Simples", "18", E::DarfSimples},
        {"Tributo - DARJ", "21", E::Documento},
        {"Tributo - GARE-SP ICMS", "22", E::Documento},
        {"Tributo - GARE-SP DR", "23", E::Documento},
        {"Tributo - GARE-SP ITCMD", "24", E::Documento},
    };
    return formas;
}
