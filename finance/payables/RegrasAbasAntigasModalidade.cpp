#include "finance/payables/RegrasAbasAntigasModalidade.h"

namespace {
using AcaoAntiga = TAcaoTelaModalidade;

// Collects the actions of one arrangement.
struct TAbaAntigaAcoes {
    TAcoesModalidade acoes;
    void Add(AcaoAntiga a, const char* c, bool on = true, const QString& texto = QString())
    {
        acoes.push_back(TAcaoModalidade{a, QString::fromUtf8(c), on, -1, texto});
    }
    void Vis(const char* c, bool on) { Add(AcaoAntiga::Visivel, c, on); }
    void Hab(const char* c, bool on) { Add(AcaoAntiga::Habilitado, c, on); }
    void Edt(const char* c, bool on) { Add(AcaoAntiga::Editavel, c, on); }
    void Tab(const char* c, bool on) { Add(AcaoAntiga::TabVisivel, c, on); }
    void Leg(const char* c, const char* texto) { Add(AcaoAntiga::Legenda, c, true, QString::fromUtf8(texto)); }
    void Grava(const char* coluna, const char* valor) { Add(AcaoAntiga::GravaCampo, coluna, true, QString::fromUtf8(valor)); }
    void Limpa(const char* coluna) { Add(AcaoAntiga::LimpaCampo, coluna); }
    void Saida(const char* campo) { Add(AcaoAntiga::SaidaBancoFornecedor, campo); }
    void Mostra(const char* pagina) { Add(AcaoAntiga::MostraPagina, pagina); }
    void Ativa(const char* pagina) { Add(AcaoAntiga::AtivaPagina, pagina); }
    void Junta(const TAcoesModalidade& outras) { acoes.insert(acoes.end(), outras.begin(), outras.end()); }
};

const char* const kPaginasBradescoAntigoModalidade[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp"};

// The older Bradesco page a kind opens, its caption (nullptr: kept), whether the value is
// writable and which balance-enquiry time shows (0 none touched, 1 shown, -1 hidden).
struct TPaginaBradescoAntigoModalidade {
    const char* codigo;
    const char* pagina;
    const char* legenda;
    bool valorEditavel;
    int hora;
};
const TPaginaBradescoAntigoModalidade kPaginasKindBradescoAntigo[] = {
    {"01", "TabSheet_cc", "Crédito em Conta Corrente", true, -1},
    {"02", "TabSheet_ChequeOp", nullptr, false, 0},
    {"03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", true, -1},
    {"05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", true, 1},
    {"07", "TabSheet_doc", "TED CIP", false, 1},
    {"08", "TabSheet_doc", "TED STR", true, 1},
    {"31", "TabSheet_terceiro", nullptr, false, 0},
};

// The parts of a kind common to the showing and the kind box.
void CorpoBradescoAntigoModalidade(TAbaAntigaAcoes& r, const TPaginaBradescoAntigoModalidade& k, const TEntradaAbaAntigaModalidade& e)
{
    if (k.legenda) r.Leg(k.pagina, k.legenda);
    r.Edt("DBEdit1", k.valorEditavel);
    const bool credito = QLatin1String(k.pagina) == QLatin1String("TabSheet_cc");
    if (k.hora != 0) {
        r.Vis(credito ? "Label3" : "Label2", k.hora > 0);
        r.Vis(credito ? "AdrockDBDateTimeEdit1" : "AdrockDBDateTimeEdit4", k.hora > 0);
    }
    const QString codigo = QLatin1String(k.codigo);
    if (codigo == QLatin1String("01")) {
        r.Limpa("INSTRUCAO");
        r.Vis("Label45", true);
        r.Vis("AdrockRadioGroup5", true);
        if (e.Insercao) r.Grava("TIPO_DOCUMENTO", "05");
    } else if (codigo == QLatin1String("05")) {
        r.Vis("Label45", false);
        r.Vis("AdrockRadioGroup5", false);
    } else if (codigo == QLatin1String("03") || codigo == QLatin1String("07") || codigo == QLatin1String("08")) {
        r.Hab("AdrockRadioGroup2", true);
        r.Junta(CliqueTipoDocModalidade(e.ItemTipoDoc));
        r.Hab("AdrockRadioGroup3", true);
        r.Hab("AdrockRadioGroup4", true);
    } else if (codigo == QLatin1String("31")) {
        if (e.BancoFornecedor > 0) r.Saida("edBanco");
    }
}

const TPaginaBradescoAntigoModalidade* KindBradescoAntigoModalidade(const QString& codigo)
{
    for (const TPaginaBradescoAntigoModalidade& k : kPaginasKindBradescoAntigo)
        if (codigo == QLatin1String(k.codigo)) return &k;
    return nullptr;
}

// The HSBC credit page per kind: caption, which account parts and the finality are writable
// (-1 unchanged), the value (-1 unchanged), the INSS code shown.
struct TCreditoHSBCModalidade {
    const char* codigo;
    const char* legenda;
    int finalidade, agencia, conta, valor;
    bool inss;
};
const TCreditoHSBCModalidade kCreditoHSBCModalidade[] = {
    {"01", "Crédito em Conta Corrente", 1, 1, 1, 1, false},
    {"02", "Crédito Administrativo", 1, 1, 0, 1, false},
    {"03", "DOC - Documento de Ordem de Crédito", 1, 1, 1, 1, false},
    {"05", "Crédito em Conta Poupança", 1, 0, 1, 1, false},
    {"07", "Emissão de Cheque Salário", 1, 0, 0, -1, false},
    {"34", "Arrecadação de Tributos Federeais", 0, 0, 0, -1, true},
};
const char* const kLegendaHSBCLiquidacao = "Liquidação de Títulos em Carteira de Cobrança no HSBC";

void CreditoHSBCModalidade(TAbaAntigaAcoes& r, const TCreditoHSBCModalidade& k)
{
    r.Vis("PageControl3", true);
    r.Mostra("TabSheet1");
    r.Leg("TabSheet1", k.legenda);
    if (k.finalidade >= 0) r.Edt("AdrockDBRadioGroup12", k.finalidade == 1);
    for (const char* c : {"DBEdit7", "DBEdit9"}) r.Edt(c, k.agencia == 1);
    for (const char* c : {"DBEdit8", "DBEdit10"}) r.Edt(c, k.conta == 1);
    if (k.valor >= 0) r.Edt("DBEdit3", k.valor == 1);
    for (const char* c : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}) r.Vis(c, k.inss);
}

// HSBC's default bank: 399 in an empty supplier bank, then the field's exit handling.
void BancoPadraoHSBCModalidade(TAbaAntigaAcoes& r, const TEntradaAbaAntigaModalidade& e, const char* campo)
{
    if (e.BancoFornecedorNulo) r.Grava("CODIGO_BANCO_FORNECEDOR", "399");
    r.Saida(campo);
}
}  // namespace

TAcoesModalidade CliqueTipoDocModalidade(int item)
{
    TAbaAntigaAcoes r;
    r.Vis("AdrockRadioGroup3", item != 1);
    r.Vis("AdrockRadioGroup4", item == 1);
    return r.acoes;
}

TSaidaTipoContaDDAModalidade SaidaTipoContaDDAModalidade(bool documentoVisivel, const QString& tipoDocumento)
{
    TSaidaTipoContaDDAModalidade r;
    if (!documentoVisivel) return r;
    r.DocumentoPadrao = tipoDocumento.trimmed().isEmpty();
    r.FocaDocumento = true;
    return r;
}

TAcoesModalidade ArranjoBradescoAntigoModalidade(const TEntradaAbaAntigaModalidade& e)
{
    TAbaAntigaAcoes r;
    const TPaginaBradescoAntigoModalidade* k = KindBradescoAntigoModalidade(e.Modalidade);
    if (!k) return r.acoes;
    r.Vis("PageControl2", true);
    // One of the first four pages keeps its tab; the DDA page stays as it is.
    for (const char* p : kPaginasBradescoAntigoModalidade)
        if (QLatin1String(p) != QLatin1String(k->pagina)) r.Tab(p, false);
    r.Ativa(k->pagina);
    CorpoBradescoAntigoModalidade(r, *k, e);
    return r.acoes;
}

const std::vector<TItemAbaAntigaModalidade>& ItensBradescoAntigoModalidade()
{
    static const std::vector<TItemAbaAntigaModalidade> i = {
        {"Crédito Conta Corrente", "01"}, {"Cheque OP - Ordem Pagamento", "02"},         {"DOC - Documento Ordem de Crédito", "03"},
        {"Crédito Conta Corrente Real Time", "05"}, {"TED CIP", "07"},                   {"TED STR", "08"},
        {"Título de Terceiro (Boleto Bancário)", "31"}, {"Rastreamento de Titulo (DDA)", "30"}};
    return i;
}

TAcoesModalidade EscolhaBradescoAntigoModalidade(int item, const TEntradaAbaAntigaModalidade& e)
{
    TAbaAntigaAcoes r;
    const auto& itens = ItensBradescoAntigoModalidade();
    if (item < 0 || item >= int(itens.size())) return r.acoes;
    const QString codigo = QLatin1String(itens[size_t(item)].codigo);
    r.Grava("MODALIDADE_PAGAMENTO", itens[size_t(item)].codigo);
    r.Vis("PageControl2", true);
    if (codigo == QLatin1String("30")) {
        r.Mostra("TabDDA");
        r.Leg("TabDDA", "Rastreamento de Titulos (DDA)");
        r.Vis("Panel14", !e.BancoFornecedorNulo && e.BancoFornecedor != 237);
        return r.acoes;
    }
    const TPaginaBradescoAntigoModalidade* k = KindBradescoAntigoModalidade(codigo);
    r.Mostra(k->pagina);
    CorpoBradescoAntigoModalidade(r, *k, e);
    if (codigo == QLatin1String("07") && e.Insercao) r.Grava("CAMPO_LIVRE", "C");
    return r.acoes;
}

TAcoesModalidade ArranjoHSBCModalidade(const TEntradaAbaAntigaModalidade& e)
{
    TAbaAntigaAcoes r;
    for (const TCreditoHSBCModalidade& k : kCreditoHSBCModalidade)
        if (e.Modalidade == QLatin1String(k.codigo)) {
            CreditoHSBCModalidade(r, k);
            return r.acoes;
        }
    const bool proprio = e.Modalidade == QLatin1String("30");
    if (!proprio && e.Modalidade != QLatin1String("31")) return r.acoes;
    r.Mostra("TabSheet2");
    r.Leg("TabSheet2", proprio ? kLegendaHSBCLiquidacao : "Liquidação de Títulos em Carteira em outros Bancos");
    if (e.BancoFornecedor > 0) r.Saida("DBEdit13");
    return r.acoes;
}

const std::vector<TItemAbaAntigaModalidade>& ItensHSBCModalidade()
{
    static const std::vector<TItemAbaAntigaModalidade> i = {
        {"Crédito Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC - Documento de Crédito", "03"},
        {"Crédito em Conta Poupança", "05"}, {"Emissão de Cheque Salário", "07"}, {"Arrecadação de Tributos Federais", "34"},
        {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"}, {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
        {" ", ""}};
    return i;
}

TAcoesModalidade EscolhaHSBCModalidade(int item, const TEntradaAbaAntigaModalidade& e)
{
    TAbaAntigaAcoes r;
    const auto& itens = ItensHSBCModalidade();
    if (item < 0 || item >= int(itens.size())) return r.acoes;
    const QString codigo = QLatin1String(itens[size_t(item)].codigo);
    if (codigo.isEmpty()) return r.acoes;
    r.Grava("MODALIDADE_PAGAMENTO", itens[size_t(item)].codigo);
    if (codigo == QLatin1String("30") || codigo == QLatin1String("31")) {
        r.Mostra("TabSheet2");
        r.Tab("TabSheet1", false);
        r.Leg("TabSheet2", codigo == QLatin1String("30") ? kLegendaHSBCLiquidacao : "Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
        r.Edt("AdrockDBRadioGroup12", true);
        if (codigo == QLatin1String("31") && e.BancoFornecedor == 399) r.Limpa("CODIGO_BANCO_FORNECEDOR");
        r.Grava("TIPO_CONTA", "1");
        r.Grava("FINALIDADE_DOC", "1");
        if (codigo == QLatin1String("30")) BancoPadraoHSBCModalidade(r, e, "DBEdit13");
        return r.acoes;
    }
    const TCreditoHSBCModalidade* k = nullptr;
    for (const TCreditoHSBCModalidade& c : kCreditoHSBCModalidade)
        if (codigo == QLatin1String(c.codigo)) k = &c;
    // The credit page: TabSheet2 hidden.
    r.Vis("PageControl3", true);
    r.Tab("TabSheet2", false);
    r.Ativa("TabSheet1");
    r.Leg("TabSheet1", k->legenda);
    r.Edt("AdrockDBRadioGroup12", !k->inss);
    for (const char* c : {"DBEdit7", "DBEdit9"}) r.Edt(c, k->agencia == 1);
    for (const char* c : {"DBEdit8", "DBEdit10"}) r.Edt(c, k->conta == 1);
    if (k->valor >= 0) r.Edt("DBEdit3", k->valor == 1);
    for (const char* c : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}) r.Vis(c, k->inss);
    if (!k->inss) {
        r.Limpa("CODIGO_PARAMETRO_PAG_INSS");
        r.Limpa("ID_PARAMETRO_PAGAMENTO_INSS");
    }
    if (codigo == QLatin1String("01") && e.Insercao) r.Grava("TIPO_CONTA", "1");
    if (codigo == QLatin1String("05")) r.Grava("TIPO_CONTA", "2");
    if (codigo == QLatin1String("34")) r.Grava("FINALIDADE_DOC", "95");
    if (codigo != QLatin1String("03")) BancoPadraoHSBCModalidade(r, e, "DBEdit6");
    return r.acoes;
}
