// The set-up of the payment-modality window by paying bank and kind of payment, as lists
// of screen actions; the favoured-party defaults; the Banrisul PIX save checks.
#include "finance/payables/RegrasConfiguraModalidade.h"
#include <initializer_list>

namespace {
using A = TAcaoTelaModalidade;

// Builds one call's actions.
class TConfiguraModalidadeAcoes {
public:
    // The entry is kept by reference, not copied, so it must outlive the builder.
    // RegrasConfiguraModalidade keeps to this by building and using it within one call.
    explicit TConfiguraModalidadeAcoes(const TEntradaModalidade& e) : e_(e) {}
    // Order matters: a later action may address a control that an earlier one has already set.
    // Banrisul, for one, hides its page control, shows it again for a known kind, and sets
    // rgpBanrisulCamaraCompensacao twice. The list gives the intended screen only when it is
    // applied from first to last.
    TAcoesModalidade acoes;
    const TEntradaModalidade& e_;

    // Compares the whole kind with each entry, unlike ModalidadeNaLista, which searches inside a
    // text. An empty kind matches only where "" is listed, as in Unibanco's service types.
    bool Kind(std::initializer_list<const char*> kinds) const
    {
        for (const char* k : kinds)
            if (e_.Modalidade == QLatin1String(k)) return true;
        return false;
    }
    // Every action goes through here. An item of -1 means the action has no item, and
    // DescreveAcoesModalidade then leaves the number out.
    void Add(A a, const QString& c, bool on = true, int item = -1, const QString& t = QString()) { acoes.push_back({a, c, on, item, t}); }
    void Mostra(const char* page) { Add(A::MostraPagina, QLatin1String(page)); }
    void Ativa(const char* page) { Add(A::AtivaPagina, QLatin1String(page)); }
    void Tab(const char* page, bool on) { Add(A::TabVisivel, QLatin1String(page), on); }
    void Vis(const char* c, bool on) { Add(A::Visivel, QLatin1String(c), on); }
    void Hab(const char* c, bool on) { Add(A::Habilitado, QLatin1String(c), on); }
    void Edit(const char* c, bool on) { Add(A::Editavel, QLatin1String(c), on); }
    void Item(const char* g, int i, bool on) { Add(A::ItemHabilitado, QLatin1String(g), on, i); }
    void Escolhe(const char* g, int i) { Add(A::EscolheItem, QLatin1String(g), true, i); }
    void Legenda(const char* c, const QString& t) { Add(A::Legenda, QLatin1String(c), true, -1, t); }
    // The value is read as UTF-8, while column and control names are read as Latin-1 and therefore
    // have to stay plain ASCII.
    void Grava(const char* col, const char* v) { Add(A::GravaCampo, QLatin1String(col), true, -1, QString::fromUtf8(v)); }
    void Limpa(const char* col) { Add(A::LimpaCampo, QLatin1String(col)); }
    void Grid() { Add(A::MontaGrid, QString()); }
    // The supplier-bank field's exit: for a bank above 0 (`acima`), else for any bank filled.
    void SaidaBanco(const char* campo, bool acima)
    {
        // The two tests part on a bank stored as 0: it is not Null, so a settlement page (acima
        // false) runs the exit, while a credit page (acima true) does not.
        if (acima ? e_.BancoFornecedor > 0 : !e_.BancoFornecedorNulo) Add(A::SaidaBancoFornecedor, QLatin1String(campo));
    }
    // Fixes the mode by its letter. The database-driven banks use ModoContasTributosPorLeiaute
    // instead, which names the layout group and carries no mode.
    void ModoCT(const char* modo) { Add(A::ModoContasTributos, QString(), true, -1, QLatin1String(modo)); }

    // The tax panels of one bank's tax page, by role.
    struct TPaineisTributo {
        // Filled by position in Itau and BradescoCNAB240. All the members share one type, so the
        // compiler will not notice two swapped names; a change of order here has to be made in
        // both callers as well.
        const char *exercicio, *parcela, *receita, *outras, *ie, *divida, *tiposervico, *honorario, *codpag, *referencia, *lblExercicio;
    };
    // The tax page of Banrisul, Sofisa and Sicoob: the reference and the payment code
    // only for DARF Normal, the favoured party hidden, the period by the kind.
    struct TTributoBD {
        // Filled by position in Banrisul, Sofisa and Sicoob, with the same risk of an unnoticed
        // swap. The order carries the meaning, above all for Sicoob, whose control names such as
        // Label310 tell nothing of their role.
        const char *pgc, *pagina, *lblReferencia, *referencia, *lblCodigo, *codigo, *botao, *descricao, *favorecido, *lblExercicio, *exercicio;
    };
    void TributoBD(const TTributoBD& t)
    {
        MostraBD(t.pgc, t.pagina);
        // Reference and revenue code only for DARF (16), and no favoured party.
        const bool darf = Kind({"16"});
        for (const char* c : {t.lblReferencia, t.referencia, t.lblCodigo, t.codigo, t.botao, t.descricao}) Vis(c, darf);
        // Reverses the action by which each of the three bank routines shows this same panel at
        // its start, so it has to come after that one.
        Vis(t.favorecido, false);
        // The fiscal period by day for DARF and DARF Simples (16, 18), by month otherwise.
        const bool dia = Kind({"16", "18"});
        Legenda(t.lblExercicio, dia ? QString::fromUtf8("Exercício (DDMMAAAA)") : QString::fromUtf8("Exercício (MMAAAA)"));
        // The limit matches the pattern in the caption: 8 characters for DDMMAAAA, 6 for MMAAAA.
        // Kind 18 gives 8, kind 17 gives 6.
        Add(A::TamanhoMaximo, QLatin1String(t.exercicio), true, dia ? 8 : 6);
    }
    // A page of a database-driven bank: its page control visible, the page active.
    void MostraBD(const char* pgc, const char* page)
    {
        // The database-driven banks first hide the page control and their tabs, so this call is
        // what brings a page back. A kind that reaches no MostraBD call leaves the page control
        // hidden.
        Vis(pgc, true);
        Ativa(page);
    }
    // The name panel and the document panel are switched separately. DefaultsFavorecidoModalidade
    // asks whether these panels are visible to decide what a new row keeps, so its answer is right
    // only once these actions have been applied.
    void Fav(const char* fav, const char* doc, bool f, bool d)
    {
        Vis(fav, f);
        Vis(doc, d);
    }

    void BancoDoBrasil();
    void Santander();
    void Real();
    void Unibanco();
    void Citibank();
    void Itau();
    void BradescoAntigo();
    void BradescoCNAB240();
    void Banrisul();
    void Safra();
    void Sofisa();
    void Sicoob();

private:
    // The Itaú and Bradesco CNAB 240 tax table.
    void TributoItauBradesco(const TPaineisTributo& p);
};

// The plain pair serves Banco do Brasil, Itaú and Bradesco; the pair with quotation marks below
// serves the Santander and Real pages.
const QString kExercicioDDMMAAAA = QString::fromUtf8("Exercício (DDMMAAAA)");
const QString kExercicioMMAAAA = QString::fromUtf8("Exercício (MMAAAA)");
const QString kExercicioAspasDDMMAAAA = QString::fromUtf8("Exercício (\"DDMMAAAA\")");
const QString kExercicioAspasMMAAAA = QString::fromUtf8("Exercício (\"MMAAAA\")");

void TConfiguraModalidadeAcoes::BancoDoBrasil()
{
    const bool fgts = e_.PagamentoFGTS == 1;
    if (Kind({"01", "02", "03", "04", "05", "10"})) {
        Mostra("TabCreditoCCBB");
        Fav("pnlFavorecidoBB", "pnlDadosFavorecidoBB", true, true);
    } else if (Kind({"30", "31"})) {
        Mostra("TabDupBancariaBB");
        Fav("pnlFavorecidoBB", "pnlDadosFavorecidoBB", true, true);
        Grid();
    } else if (Kind({"11"})) {
        // Kind 11 uses the document page but sets the other tabs one by one, because an FGTS
        // payment also needs the tax tab. On that tab the loop below hides the ordinary tax
        // panels, leaving the FGTS panel.
        Ativa("TabDupBancariaBB");
        Tab("TabCreditoCCBB", false);
        Tab("TabTributoBB", fgts);
        Fav("pnlFavorecidoBB", "pnlDadosFavorecidoBB", true, false);
        Vis("pnlFGTSBB", fgts);
        for (const char* p : {"pnlDataExercicioBB", "pnlParcelaTributoBB", "pnlReceitaTributoBB", "pnlValorOutrasEntidadesBB", "pnlIeTributoBB",
                              "pnlDividaAtivaTributoBB", "pnlTipoServicoTributoBB"})
            Vis(p, false);
        // An FGTS payment leaves FINALIDADE_DOC as it is.
        if (!fgts) Grava("FINALIDADE_DOC", "98");
        Grid();
    } else if (Kind({"16", "17", "18", "21", "22", "23", "24"})) {
        Mostra("TabTributoBB");
        Fav("pnlFavorecidoBB", "pnlDadosFavorecidoBB", false, false);
        Vis("pnlFGTSBB", false);
        Vis("pnlDataExercicioBB", true);
        Vis("pnlTipoServicoTributoBB", false);
        const bool k16 = Kind({"16"}), k17 = Kind({"17"}), k18 = Kind({"18"}), k21 = Kind({"21"});
        // Stands for whatever the branch admits beyond the four kinds named, today 22, 23 and 24.
        // A kind added to the branch list would get the panels of 22 unless it is given a flag of
        // its own.
        const bool k22 = !k16 && !k17 && !k18 && !k21;
        Vis("pnlParcelaTributoBB", k22);
        Vis("pnlReceitaTributoBB", k18);
        Vis("pnlValorOutrasEntidadesBB", !k21);
        Vis("pnlIeTributoBB", k21 || k22);
        Vis("pnlDividaAtivaTributoBB", k22);
        // Kind 21 shares one caption between the period and the instalment number, since its own
        // instalment panel is hidden. Only 16 is by day here; the Santander, Real, Itaú and
        // Bradesco tables treat 18 by day as well.
        Legenda("lblExercicioBB", k16 ? kExercicioDDMMAAAA : k21 ? QString::fromUtf8("Exercício (MMAAAA) / N° Parcela") : kExercicioMMAAAA);
    }
    // From here on the actions are issued for every kind, recognised or not, with an explicit on
    // or off. That way a control disabled for one kind comes back when the user moves to another.
    Hab("dbeCodBancoForn", !Kind({"10"}));
    for (const char* c : {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}) Hab(c, !Kind({"02", "10"}));
    Item("rgTipoServicoBB", 0, !Kind({"05"}));
    Hab("rgTipoServicoDupBB", !Kind({"30", "31"}));
    Vis("pnlTipoServPagBB", !Kind({"04"}));
    Vis("ckPagFGTSBB", Kind({"11"}));
}

void TConfiguraModalidadeAcoes::Santander()
{
    const QString t = e_.TextoForma;
    const QString semCodigo = QString::fromUtf8("Tributos e Impostos SEM código de barras - ") + t;
    Add(A::AbaBanco, QStringLiteral("TabSantander"));
    bool observacao = false;
    // The three flags cover the differences between the credit kinds. With fgts false no action is
    // issued for the FGTS panel, so it keeps its present state; false does not mean that it is
    // shown.
    const auto credito = [&](bool tipoConta, bool camara, bool fgts) {
        Mostra("TabCreditoCCSantander");
        Legenda("TabCreditoCCSantander", t);
        Fav("pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", true, true);
        if (fgts) Vis("pnlFGTSSantander", false);
        Vis("pnlTipoContaSantander", tipoConta);
        Vis("pnlCamaraCompensacaoSantander", camara);
        Vis("pnlTipoServicoSantander", true);
    };
    if (Kind({"01", "05", "10"})) {
        credito(false, false, true);
        observacao = true;
    } else if (Kind({"03"})) {
        credito(true, true, true);
        observacao = true;
    } else if (Kind({"20", "35"})) {
        credito(false, false, false);
        // Kind 35 shares the page of kind 20 but not the observation panel.
        observacao = Kind({"20"});
    } else if (Kind({"11"})) {
        Mostra("TabContasTributosComCodigoBarrasSantander");
        Legenda("TabContasTributosComCodigoBarrasSantander", t);
        Fav("pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", true, true);
        ModoCT("B");
        Grava("FINALIDADE_DOC", "98");
        Grid();
    } else if (Kind({"16", "17", "18", "22", "23", "24"})) {
        Mostra("TabTributoSantander");
        Legenda("TabTributoSantander", semCodigo);
        Fav("pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", false, false);
        Vis("pnlFGTSSantander", false);
        Vis("pnlDataExercicioSantander", true);
        Vis("pnlTipoServicoTributoSantander", true);
        const bool k16 = Kind({"16"}), k17 = Kind({"17"}), k18 = Kind({"18"});
        // The remaining kinds of this branch: 22, 23 and 24. They show the instalment, state
        // registration and active debt panels, while 16, 17 and 18 show the other-entities amount
        // instead.
        const bool k22 = !k16 && !k17 && !k18;
        Vis("pnlParcelaTributoSantander", k22);
        Vis("pnlReceitaTributoSantander", k18);
        Vis("pnlValorOutrasEntidadesSantander", !k22);
        Vis("pnlIeTributoSantander", k22);
        Vis("pnlDividaAtivaTributoSantander", k22);
        Legenda("lblExercicioSantander", (k16 || k18) ? kExercicioAspasDDMMAAAA : kExercicioAspasMMAAAA);
        // The reference is switched for 16 and 17 only. Kinds 18 and 22 to 24 issue no action, so
        // the two controls keep the state they had.
        if (k16 || k17) {
            Hab("lblReferenciaTributoSantander", k16);
            Hab("dbeReferenciaTributoSantander", k16);
        }
    } else if (Kind({"25", "26", "27"})) {
        Mostra("TabIpvaSantander");
        Legenda("TabIpvaSantander", semCodigo);
        Fav("pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", false, false);
    } else if (Kind({"30", "31"})) {
        Mostra("TabDupBancariaSantander");
        Legenda("TabDupBancariaSantander", t);
        Fav("pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", true, true);
        Grid();
    }
    // The bank can be typed only when the kind is not 01 and no favoured party is registered. When
    // the title names one, DefaultsFavorecidoModalidade copies that party's bank into a new row.
    // The field and its search button have to follow the same condition.
    const bool bancoLivre = !Kind({"01"}) && e_.CodigoFavorecido == 0;
    Hab("dbeCodBancoFornSantander", bancoLivre);
    Hab("psqBancoSantander1", bancoLivre);
    // RegrasConfiguraModalidade hides this panel at its start, and Santander is the bank that can
    // show it again, for kinds 01, 03, 05, 10 and 20.
    Vis("pnlObservacao", observacao);
}

void TConfiguraModalidadeAcoes::Real()
{
    const bool fgts = e_.PagamentoFGTS == 1;
    if (Kind({"01", "02", "03", "10"})) {
        Mostra("TabCreditoCCReal");
        Fav("pnlFavorecidoReal", "pnlDadosFavorecidoReal", true, true);
        Vis("pnlDataExercicio", false);
        Vis("pnlFGTSReal", false);
    } else if (Kind({"20", "41", "43"})) {
        // Same page as the kinds above, but the period and FGTS panels are left untouched rather
        // than hidden.
        Mostra("TabCreditoCCReal");
        Fav("pnlFavorecidoReal", "pnlDadosFavorecidoReal", true, true);
    } else if (Kind({"11"})) {
        // As for Banco do Brasil, the tax tab stays beside the document page only for an FGTS
        // payment, and FINALIDADE_DOC is written only without one. The vehicle-tax tab goes in
        // both cases.
        Ativa("TabDupBancariaReal");
        Tab("TabCreditoCCReal", false);
        Tab("TabIpvaReal", false);
        Tab("TabTributoReal", fgts);
        Fav("pnlFavorecidoReal", "pnlDadosFavorecidoReal", true, false);
        Vis("pnlFGTSReal", fgts);
        for (const char* p : {"pnlDataExercicio", "pnlParcelaTributoReal", "pnlReceitaTributoReal", "pnlValorOutrasEntidadesReal", "pnlIeTributoReal",
                              "pnlDividaAtivaTributoReal", "pnlTipoServicoTributoReal"})
            Vis(p, false);
        if (!fgts) Grava("FINALIDADE_DOC", "98");
        Grid();
    } else if (Kind({"16", "17", "18", "19", "22", "23", "24"})) {
        Mostra("TabTributoReal");
        Fav("pnlFavorecidoReal", "pnlDadosFavorecidoReal", false, false);
        Vis("pnlFGTSReal", false);
        Vis("pnlTipoServicoTributoReal", true);
        const bool k16 = Kind({"16"}), k17 = Kind({"17"}), k18 = Kind({"18"}), k19 = Kind({"19"});
        // Kind 19 has its own flag, so what remains is 22, 23 and 24. Kind 19 ends with the
        // service-type panel as the one tax panel switched on: the period, instalment, revenue,
        // other-entities, registration and debt panels are all turned off for it.
        const bool k22 = !k16 && !k17 && !k18 && !k19;
        Vis("pnlDataExercicio", !k19);
        Vis("pnlParcelaTributoReal", k22);
        Vis("pnlReceitaTributoReal", k18);
        Vis("pnlValorOutrasEntidadesReal", k16 || k17 || k18);
        Vis("pnlIeTributoReal", k22);
        Vis("pnlDividaAtivaTributoReal", k22);
        // The period panel is hidden for kind 19, so its caption is not touched.
        if (!k19) Legenda("lblExercicio", (k16 || k18) ? kExercicioAspasDDMMAAAA : kExercicioAspasMMAAAA);
        if (k16 || k17) {
            Hab("lblReferenciaTributo", k16);
            Hab("dbeReferenciaTributo", k16);
        }
    } else if (Kind({"25", "26", "27"})) {
        Mostra("TabIpvaReal");
        Fav("pnlFavorecidoReal", "pnlDadosFavorecidoReal", false, false);
    } else if (Kind({"30", "31"})) {
        Mostra("TabDupBancariaReal");
        Fav("pnlFavorecidoReal", "pnlDadosFavorecidoReal", true, true);
        Grid();
    }
    // These closing actions run for every kind, so that fields locked for one kind open again for
    // the next. The vehicle instalment panel is hidden for 27 alone.
    Vis("pnlParcelaIpvaReal", !Kind({"27"}));
    Hab("dbeCodBancoFornReal", !Kind({"01"}));
    Hab("psqBancoReal1", !Kind({"01"}));
    Hab("dbCcFornReal", !Kind({"02", "10"}));
    Hab("dbDigCcFornReal", !Kind({"02", "10"}));
    Hab("rgTipoServicoDupReal", !Kind({"30", "31"}));
    Vis("ckPagFGTSReal", Kind({"11"}));
}

void TConfiguraModalidadeAcoes::Unibanco()
{
    if (Kind({"01", "02", "03", "04"})) {
        Mostra("TabCreditoCCUnb");
        Fav("pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", true, true);
    } else if (Kind({"30", "31"})) {
        Mostra("TabDupBancariaUnb");
        Fav("pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", true, true);
        Grid();
    } else if (Kind({"05", "06", "07"})) {
        // In this bank 05, 06 and 07 are tax kinds, while elsewhere in this code 05 opens a credit
        // page. The codes mean something only together with the paying bank, so a list cannot be
        // carried over from one routine to another.
        Mostra("TabTributoUnb");
        Fav("pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", true, false);
        Vis("pnlFGTSUnb", false);
        Vis("pnlDataExercicioUnb", true);
        Vis("pnlParcelaTributoUnb", false);
        Vis("pnlValorOutrasEntidadesUnb", true);
        Vis("pnlIeTributoUnb", false);
        Vis("pnlDividaAtivaTributoUnb", false);
        Vis("pnlTipoServicoTributoUnb", true);
        const bool k05 = Kind({"05"}), k07 = Kind({"07"});
        Vis("pnlReceitaTributoUnb", k05);
        Vis("pnlTipoDocumentoTribUnb", k07);
        // The period starts with the year here: six characters for kind 07 (AAAAMM) and eight for
        // 05 and 06 (AAAAMMDD).
        Legenda("lblExercicioUnb", QString::fromUtf8(k07 ? "Exercício (AAAAMM)" : "Exercício (AAAAMMDD)"));
        Hab("lblReferenciaTributoUnb", !k05);
        Hab("dbeReferenciaTributoUnb", !k05);
    }
    // Repeats the branch's rule outside the chain, so that the revenue panel is also hidden for
    // the kinds that do not open the tax page.
    Vis("pnlReceitaTributoUnb", Kind({"05"}));
    Vis("psqCodPagGPSUnb", Kind({"07"}));
    Item("rgCamaraCompensacaoUnb", 2, Kind({"01"}));
    for (int i = 0; i <= 3; ++i) Item("rgTipoServicoUnb", i, Kind({"01", "02"}));
    // The empty entry covers a row whose kind is not chosen yet: items 4 and 5 are then open and
    // items 0 to 3 closed. For kind 01 it is the other way round, and for 03 all six are closed.
    for (int i = 4; i <= 5; ++i) Item("rgTipoServicoUnb", i, Kind({"04", ""}));
}

void TConfiguraModalidadeAcoes::Citibank()
{
    if (Kind({"071", "072", "073", "083"})) {
        Mostra("TabCreditoCCCtb");
        Fav("pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", true, true);
    } else if (Kind({"081"})) {
        Mostra("TabDupBancariaCtb");
        Fav("pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", true, true);
        Grid();
    }
    Vis("pnlFilialCCCtb", Kind({"073"}));
    // Issued for every kind, after the branch panel has been shown or hidden. It carries the page
    // name, not the name of a field.
    Add(A::SaidaFilialCitibank, QStringLiteral("TabCreditoCCCtb"));
}

// Gives each of the role panels an explicit state, so nothing is left from the kind shown before.
// Kind 17 ends with the period (MMAAAA), service type and other-entities amount visible and the
// rest hidden. Both callers admit only 16, 17, 18 and 22, which is why the flag for 22 is a plain
// comparison here and not a remainder.
void TConfiguraModalidadeAcoes::TributoItauBradesco(const TPaineisTributo& p)
{
    const bool k16 = Kind({"16"}), k17 = Kind({"17"}), k18 = Kind({"18"}), k22 = Kind({"22"});
    Vis(p.exercicio, true);
    Vis(p.tiposervico, true);
    Vis(p.parcela, k22);
    Vis(p.receita, k18);
    Vis(p.outras, k16 || k17 || k18);
    Vis(p.ie, k22);
    Vis(p.divida, k22);
    Vis(p.honorario, k22);
    Vis(p.codpag, k16);
    Vis(p.referencia, k16);
    Legenda(p.lblExercicio, (k16 || k18) ? kExercicioDDMMAAAA : kExercicioMMAAAA);
}

void TConfiguraModalidadeAcoes::Itau()
{
    if (Kind({"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"})) {
        Mostra("TabCreditoCCItau");
        Fav("pnlFavorecidoItau", "pnlDadosFavorecidoItau", true, true);
    } else if (Kind({"13", "19", "28", "30", "31"})) {
        Mostra("TabDupBancariaItau");
        Fav("pnlFavorecidoItau", "pnlDadosFavorecidoItau", true, true);
        // The page also serves 13, 19 and 28, which have no payer panel, so the panel has to be
        // turned off for them explicitly.
        Vis("pnlPagadorItau", Kind({"30", "31"}));
        Grid();
    } else if (Kind({"16", "17", "18", "22"})) {
        // The credit page goes too: the tax page is then the one that shows.
        Mostra("TabTributoItau");
        Fav("pnlFavorecidoItau", "pnlDadosFavorecidoItau", true, false);
        TributoItauBradesco({"pnlDataExercicioItau", "pnlParcelaTributoItau", "pnlReceitaTributoItau", "pnlValorOutrasEntidadesItau", "pnlIeTributoItau",
                             "pnlDividaAtivaTributoItau", "pnlTipoServicoTributoItau", "pnlHonorarioItau", "pnlCodigoPagamento",
                             "pnlNumReferenciaItau", "lblExercicioItau"});
    } else if (Kind({"25", "27"})) {
        Mostra("TabIpvaItau");
        Fav("pnlFavorecidoItau", "pnlDadosFavorecidoItau", true, false);
    } else if (Kind({"45", "47"})) {
        // Kind 45 pays by key and 47 by QR code. The two groups of controls are opposites, so
        // exactly one way of entering the payee is open.
        const bool chave = Kind({"45"});
        Mostra("tbPIX");
        Hab("memoQRCode", !chave);
        Hab("cxTipoChave", chave);
        Hab("memoChave", chave);
        Escolhe("cxDBRG_itau_pix", 2);
    }
    // Kinds 02 and 10 take no agency or account. The labels are switched together with their
    // fields.
    for (const char* c : {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau", "lblDigAgFornItau", "lblContaFornItau",
                          "lblDigContaFornItau"})
        Hab(c, !Kind({"02", "10"}));
    // A matrix of service types by kind: each line lists the kinds that may use one item. Reading
    // it by kind, 43 has items 2 and 8, 60 has only item 4, and the PIX kinds 45 and 47 have none.
    // A new kind has to be added to every line that should offer it, or its items stay disabled.
    Item("rgTipoServicoItau", 0, Kind({"01", "02", "03", "05", "10", "41"}));
    Item("rgTipoServicoItau", 1, Kind({"01", "02", "03", "10", "41"}));
    Item("rgTipoServicoItau", 2, Kind({"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}));
    Item("rgTipoServicoItau", 3, Kind({"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}));
    Item("rgTipoServicoItau", 4, Kind({"01", "02", "03", "10", "41", "60"}));
    Item("rgTipoServicoItau", 5, Kind({"01", "02", "03", "05", "10", "41"}));
    Item("rgTipoServicoItau", 6, Kind({"01", "02", "03", "10", "41"}));
    Item("rgTipoServicoItau", 7, Kind({"01", "02", "03", "10", "41"}));
    // Item 8 follows the rule that prevails in the bank's form.
    Item("rgTipoServicoItau", 8, Kind({"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}));
    // The document page has a group of its own: 13, 30 and 31 use items 0 and 1, while 19 and 28
    // use item 2.
    Item("rgTipoServicoDupItau", 0, Kind({"13", "30", "31"}));
    Item("rgTipoServicoDupItau", 1, Kind({"13", "30", "31"}));
    Item("rgTipoServicoDupItau", 2, Kind({"19", "28"}));
}

void TConfiguraModalidadeAcoes::BradescoAntigo()
{
    // A null caption leaves the page's title as it is, which the cheque page of kind 02 uses.
    const auto pagina = [this](const char* page, const char* caption) {
        Mostra(page);
        if (caption) Legenda(page, QString::fromUtf8(caption));
    };
    // A kind outside this list issues no action here, not even for PageControl2, so the screen
    // keeps its state except for the two head actions of RegrasConfiguraModalidade.
    if (!Kind({"01", "02", "03", "05", "07", "08", "30", "31"})) return;
    if (!Kind({"01"})) Vis("PageControl2", true);
    if (Kind({"01"})) {
        pagina("TabSheet_cc", "Crédito em Conta Corrente");
        // Written for a new row only, so that opening an existing one does not replace its stored
        // TIPO_DOCUMENTO. CAMPO_LIVRE under kind 07 follows the same rule.
        if (e_.Insercao) Grava("TIPO_DOCUMENTO", "05");
    } else if (Kind({"02"})) {
        pagina("TabSheet_ChequeOp", nullptr);
    } else if (Kind({"03"})) {
        pagina("TabSheet_doc", "DOC - Documento de Ordem de Crédito");
    } else if (Kind({"05"})) {
        pagina("TabSheet_cc", "Crédito em Conta Corrente Real Time");
    } else if (Kind({"07"})) {
        pagina("TabSheet_doc", "TED CIP");
        if (e_.Insercao) Grava("CAMPO_LIVRE", "C");
    } else if (Kind({"08"})) {
        pagina("TabSheet_doc", "TED STR");
    } else if (Kind({"30"})) {
        pagina("TabDDA", "Rastreamento de Titulos (DDA)");
        // The same rule as Painel14 in SaidaBancoCreditoModalidade, applied when the page opens
        // instead of when the field is left: a blank bank and 237 hide the panel, any other bank
        // shows it. The two have to change together.
        Vis("Panel14", !e_.BancoFornecedorNulo && e_.BancoFornecedor != 237);
    } else {
        // Only kind 31 gets this far, because the guard above has let through just the listed
        // kinds. The tabs are switched one by one, without a MostraPagina or a caption.
        Tab("TabSheet_terceiro", true);
        for (const char* p : {"TabSheet_cc", "TabSheet_doc", "TabSheet_ChequeOp"}) Tab(p, false);
    }
}

void TConfiguraModalidadeAcoes::BradescoCNAB240()
{
    if (Kind({"01", "02", "03", "04", "05", "10", "41", "43"})) {
        Mostra("TabCreditoCCBradesco");
        Fav("pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", true, true);
    } else if (Kind({"11"})) {
        Mostra("TabContasTributosComCodigoBarras");
        Fav("pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", true, true);
        // Unlike the Santander page for the same kind, this one builds no grid and writes no
        // FINALIDADE_DOC.
        ModoCT("B");
    } else if (Kind({"19", "30", "31"})) {
        Mostra("TabDupBancariaBradesco");
        Fav("pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", true, true);
        Grid();
    } else if (Kind({"16", "17", "18", "22"})) {
        Mostra("TabTributoBradesco");
        Fav("pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", true, false);
        TributoItauBradesco({"pnlDataExercicioBradesco", "pnlParcelaTributoBradesco", "pnlReceitaTributoBradesco",
                             "pnlValorOutrasEntidadesBradesco", "pnlIeTributoBradesco", "pnlDividaAtivaTributoBradesco",
                             "pnlTipoServicoTributoBradesco", "pnlHonorarioBradesco", "pnlCodigoPagamentoBradesco",
                             "pnlNumReferenciaBradesco", "lblExercicioBradesco"});
    } else if (Kind({"25", "27"})) {
        Mostra("TabIpvaBradeco");
        Fav("pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", true, false);
    }
    if (Kind({"45", "47"})) {
        const bool chave = Kind({"45"});
        // RegrasConfiguraModalidade turns this tab off before calling the bank's routine, so the
        // page has to be shown after that; this is the call that brings it back.
        Mostra("TabPix");
        Hab("cxDBRG_tipo_chave_pix", chave);
        Hab("DBM_chave_pix", chave);
        Hab("DBM_pix_qrcode", !chave);
        Escolhe("cxDBRG_tipo_do_pagamento", 0);
    }
    for (const char* c : {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco", "lblAgFornBradesco",
                          "lblDigAgFornBradesco", "lblContaFornBradesco", "lblDigContaFornBradesco"})
        Hab(c, !Kind({"02", "10"}));
    // The same kind of matrix as Itaú's, with lists of its own: 04 has only item 4 here, and 13
    // appears in the document group but in none of these lines. The two tables should not be
    // merged on the strength of their likeness.
    Item("rgTipoServicoBradesco", 0, Kind({"01", "02", "03", "05", "10", "41"}));
    Item("rgTipoServicoBradesco", 1, Kind({"01", "02", "03", "10", "41"}));
    Item("rgTipoServicoBradesco", 2, Kind({"01", "02", "03", "05", "10", "30", "31", "41", "43"}));
    Item("rgTipoServicoBradesco", 3, Kind({"16", "17", "18", "19", "21", "22", "25", "27"}));
    Item("rgTipoServicoBradesco", 4, Kind({"01", "02", "03", "04", "10", "41"}));
    Item("rgTipoServicoBradesco", 5, Kind({"01", "02", "03", "05", "10", "41"}));
    Item("rgTipoServicoBradesco", 6, Kind({"01", "02", "03", "10", "41"}));
    Item("rgTipoServicoBradesco", 7, Kind({"01", "02", "03", "10", "41"}));
    Item("rgTipoServicoBradesco", 8, Kind({"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}));
    Item("rgTipoServicoDupBradesco", 0, Kind({"30", "31"}));
    Item("rgTipoServicoDupBradesco", 1, Kind({"13", "30", "31"}));
    Item("rgTipoServicoDupBradesco", 2, Kind({"19", "28"}));
}

void TConfiguraModalidadeAcoes::Banrisul()
{
    const QString& k = e_.Modalidade;
    // Everything is turned off before the kind is looked at, so no tab of the previous kind
    // survives, and an unknown kind ends with the page control hidden.
    Vis("pgcBanrisulTipoDocumentos", false);
    for (const char* p : {"tabBanrisulContaCorrente", "tabBanrisulTT", "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"}) Tab(p, false);
    Vis("PnlBanrisulFavorecido", true);
    // A new row starts without a clearing code or key type. The kind's own code may be written
    // further down, so this has to come first.
    if (e_.Insercao) {
        Limpa("CODIGO_COMPENSACAO");
        Limpa("TIPO_CHAVE");
    }
    if (ModalidadeNaLista(k, "01, 03, 05, 10, 41, 43, 45")) {
        MostraBD("pgcBanrisulTipoDocumentos", "tabBanrisulContaCorrente");
        // These actions set the page's basic state: PIX controls closed, account open. The kind
        // then changes what differs, so the lines below must stay after this block.
        Hab("rgpBanrisulCamaraCompensacao", true);
        Hab("pnlBanrisulPix", false);
        Hab("ckb_Banrisul_tipo_chave_pix", false);
        Hab("ckb_Banrisul_tipo_conta_pix", false);
        Edit("edt_Banrisul_chave_pix", false);
        for (const char* c : {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
                              "edtBanrisulDigitoContaCorrenteFornecedor"})
            Edit(c, true);
        Hab("btnBanrisulBancoFornecedor", true);
        SaidaBanco("edtBanrisulBancoFornecedor", true);
        // Of the kinds on this page only 01 and 10 leave the clearing group open. For the others
        // the choice is fixed, and for 03, 05, 41, 43 and 45 the code is written below when the
        // row is being edited.
        Hab("rgpBanrisulCamaraCompensacao", !ModalidadeNaLista(k, "03, 05, 41, 43, 45"));
        if (ModalidadeNaLista(k, "01, 03, 05, 41, 43")) {
            if (e_.Edicao && ModalidadeNaLista(k, "03, 05")) Grava("CODIGO_COMPENSACAO", "700");
            else if (e_.Edicao && ModalidadeNaLista(k, "41, 43")) Grava("CODIGO_COMPENSACAO", "018");
        } else if (k == QLatin1String("45")) {
            Hab("pnlBanrisulPix", true);
            Hab("ckb_Banrisul_tipo_chave_pix", true);
            Hab("ckb_Banrisul_tipo_conta_pix", true);
            Edit("edt_Banrisul_chave_pix", true);
            // Kind 45 is the only one here that opens the PIX controls. Its clearing code is
            // written only when Edicao is set, so merely viewing a row changes nothing.
            if (e_.Edicao) Grava("CODIGO_COMPENSACAO", "009");
        }
        // Placed last and issued for every kind on this page, after the key-type group has been
        // enabled or disabled. ContaBanrisulLivreModalidade takes that enabled state as an input,
        // so the account fields can be settled only now.
        Add(A::CliqueTipoChaveBanrisul, QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    } else if (ModalidadeNaLista(k, "20, 30, 31")) {
        MostraBD("pgcBanrisulTipoDocumentos", "tabBanrisulTT");
        Grid();
        SaidaBanco("edtBanrisulBancoFornecedorTT", false);
    } else if (k == QLatin1String("11")) {
        MostraBD("pgcBanrisulTipoDocumentos", "tabBanrisulContasTributosComCodigoBarras");
        // Kind 11 takes its mode from the layout group named here, not from a fixed letter.
        Add(A::ModoContasTributosPorLeiaute, QStringLiteral("rgpBanrisulTipoLayout"));
    } else if (ModalidadeNaLista(k, "16, 17, 18")) {
        TributoBD({"pgcBanrisulTipoDocumentos", "tabBanrisulTributo", "lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                   "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento",
                   "PnlBanrisulFavorecido", "LblExercicioBanrisul", "edtExercicioBanrisul"});
    }
}

void TConfiguraModalidadeAcoes::Safra()
{
    // This bank's kinds are letter codes such as CC and TED, not numbers, so none of the numeric
    // lists of the other banks applies to it.
    const QString& k = e_.Modalidade;
    Vis("pgcSafraTipoDocumentos", false);
    Tab("tabSafraContaCorrente", false);
    Tab("tabSafraTitulo", false);
    Vis("PnlSafraFavorecido", true);
    if (e_.Insercao) {
        Limpa("CODIGO_COMPENSACAO");
        Limpa("TIPO_CHAVE");
    }
    if (ModalidadeNaLista(k, "CC, DOC, TED, CHQ")) {
        MostraBD("pgcSafraTipoDocumentos", "tabSafraContaCorrente");
        const bool cheque = k == QLatin1String("CHQ");
        Vis("pnlSafraCamaraCompensacao", !cheque);
        if (!cheque) {
            Legenda("tabSafraContaCorrente", QStringLiteral("DOC / TED / Crédito em Conta"));
            // The kind already fixes the clearing house: DOC chooses item 0, TED item 1 and CC
            // item 2. The group is then disabled so that the choice cannot drift away from the
            // kind. A cheque hides the panel and makes no choice.
            Escolhe("rgpSafraCamaraCompensacao", k == QLatin1String("DOC") ? 0 : k == QLatin1String("TED") ? 1 : 2);
            Hab("rgpSafraCamaraCompensacao", false);
        } else {
            Legenda("tabSafraContaCorrente", QStringLiteral("Cheque Administrativo"));
        }
        for (const char* c : {"edtSafraBancoFornecedor", "edtSafraAgencia", "edtSafraAgenciaDigito", "edtSafraConta", "edtSafraContaDigito"}) Edit(c, true);
        Hab("btnSafraBancoFornecedor", true);
        SaidaBanco("edtSafraBancoFornecedor", true);
        // The account page sets the document type and occurrence each time, replacing what was
        // chosen, whereas the title page below sets them only while nothing is chosen.
        Escolhe("rgSafraTipoDocumento", 5);
        Escolhe("rgSafraCodigoOcorrencia", 0);
    } else if (ModalidadeNaLista(k, "CAB, COB")) {
        MostraBD("pgcSafraTipoDocumentos", "tabSafraTitulo");
        Legenda("tabSafraTitulo", QString::fromUtf8("Liquidação de cobrança"));
        Grid();
        SaidaBanco("edtSafraBancoFornecedorTT", false);
        // A negative index means nothing is chosen yet. An existing choice, for instance item 2,
        // is kept.
        if (e_.ItemSafraTipoDocumentoTT < 0) Escolhe("rgSafraTipoDocumentoTT", 5);
        if (e_.ItemSafraCodigoOcorrenciaTT < 0) Escolhe("rgSafraCodigoOcorrenciaTT", 0);
    }
}

void TConfiguraModalidadeAcoes::Sofisa()
{
    const QString& k = e_.Modalidade;
    Vis("pgcSofisaTipoDocumentos", false);
    for (const char* p : {"tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo", "tabSofisaPIX"})
        Tab(p, false);
    Vis("pnlSofisaFavorecido", true);
    if (ModalidadeNaLista(k, "01, 03, 04, 05, 41, 43, 44, 50, 70")) {
        MostraBD("pgcSofisaTipoDocumentos", "tabSofisaContaCorrente");
        // Enabled first and disabled again below for 03, 41, 43 and 44, so for those kinds the
        // later action has to prevail.
        Hab("rgpSofisaCamaraCompensacao", true);
        SaidaBanco("edtSofisaBancoFornecedor", true);
        if (ModalidadeNaLista(k, "03, 41, 43, 44")) {
            Hab("rgpSofisaCamaraCompensacao", false);
            // Written only while an existing row is edited, not on insertion: 700 for kind 03, 018
            // for 41, 43 and 44.
            if (e_.Edicao && !e_.Insercao) Grava("CODIGO_COMPENSACAO", k == QLatin1String("03") ? "700" : "018");
        } else if (e_.Edicao) {
            // The remaining kinds of this page, 01, 04, 05, 50 and 70, fix no clearing code, so
            // one left from an earlier kind is emptied. With Edicao unset nothing is written.
            Limpa("CODIGO_COMPENSACAO");
        }
    } else if (ModalidadeNaLista(k, "30, 31")) {
        MostraBD("pgcSofisaTipoDocumentos", "tabSofisaTT");
        Grid();
        SaidaBanco("edtSofisaBancoFornecedorTT", false);
    } else if (k == QLatin1String("11")) {
        MostraBD("pgcSofisaTipoDocumentos", "tabSofisaContasTributosComCodigoBarras");
        Add(A::ModoContasTributosPorLeiaute, QStringLiteral("rgpSofisaTipoLayout"));
    } else if (ModalidadeNaLista(k, "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27")) {
        // The list admits twelve kinds, but TributoBD tells apart only 16 and 18; 17 and 19 to 27
        // all get the monthly period without reference or payment code.
        TributoBD({"pgcSofisaTipoDocumentos", "tabSofisaTributo", "lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                   "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento",
                   "pnlSofisaFavorecido", "LblExercicioSofisa", "edtExercicioSofisa"});
    } else if (ModalidadeNaLista(k, "45, 47")) {
        // As on the Itaú page, 45 opens the key controls and 47 the QR code, never both.
        const bool chave = k == QLatin1String("45");
        MostraBD("pgcSofisaTipoDocumentos", "tabSofisaPIX");
        Hab("ckb_Sofisa_tipo_chave_pix", chave);
        Hab("edt_Sofisa_chave_pix", chave);
        Hab("edt_sofisa_pix_qrcode", !chave);
        Escolhe("ckb_sofisa_tipo_do_pagamento", 0);
    }
}

void TConfiguraModalidadeAcoes::Sicoob()
{
    const QString& k = e_.Modalidade;
    Vis("PgCSicoob", false);
    // As for the other database-driven banks, everything is closed first and one page is opened by
    // the kind.
    for (const char* p : {"TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob"}) Tab(p, false);
    Vis("PnlFavorecidoCPF_CNPJSicoob", true);
    if (ModalidadeNaLista(k, "01, 03, 05, 41, 43")) {
        MostraBD("PgCSicoob", "TbSCreditoCCSicoob");
        Hab("cxDBRadioGroup28", true);
        SaidaBanco("DBEdit156", true);
        // The clearing code follows Sofisa's rule on a shorter list: 03 takes 700, 41 and 43 take
        // 018 on an existing row only, and 01 and 05 have it emptied whenever Edicao is set.
        if (ModalidadeNaLista(k, "03, 41, 43")) {
            Hab("cxDBRadioGroup28", false);
            if (e_.Edicao && !e_.Insercao) Grava("CODIGO_COMPENSACAO", k == QLatin1String("03") ? "700" : "018");
        } else if (e_.Edicao) {
            Limpa("CODIGO_COMPENSACAO");
        }
    } else if (ModalidadeNaLista(k, "30, 31")) {
        MostraBD("PgCSicoob", "TbSDupBancariaSicoob");
        Grid();
        SaidaBanco("DBEdtCodBancoFornSicoob", false);
    } else if (k == QLatin1String("11")) {
        MostraBD("PgCSicoob", "TbSContasTributosComCodigoBarrasSicoob");
        Add(A::ModoContasTributosPorLeiaute, QStringLiteral("RdGTipoLayoutTributosSicoob"));
    } else if (ModalidadeNaLista(k, "16, 17, 18")) {
        // The names go in by role, in the order of TTributoBD: Label310 and DBEdit189 are the
        // reference's label and field, Label320 is the payment code's label and DBText25 its
        // description.
        TributoBD({"PgCSicoob", "TbSTributoSicoob", "Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob",
                   "DBText25", "PnlFavorecidoCPF_CNPJSicoob", "LblExercicioSicoob", "DBEditExercicioSicoob"});
    }
}

// These words are the first part of each line written by DescreveAcoesModalidade, so changing one
// changes that text. The switch has no default, which lets a compiler point out an action without
// a word; until it has one it prints as "?".
const char* NomeAcaoModalidade(A a)
{
    switch (a) {
    case A::MostraPagina: return "mostra";
    case A::AtivaPagina: return "ativa";
    case A::TabVisivel: return "aba";
    case A::Visivel: return "visivel";
    case A::Habilitado: return "habilitado";
    case A::Editavel: return "editavel";
    case A::ItemHabilitado: return "item";
    case A::EscolheItem: return "escolhe";
    case A::Legenda: return "legenda";
    case A::GravaCampo: return "grava";
    case A::LimpaCampo: return "limpa";
    case A::MontaGrid: return "grade";
    case A::ModoContasTributos: return "modo";
    case A::ModoContasTributosPorLeiaute: return "modo-leiaute";
    case A::SaidaFilialCitibank: return "filial";
    case A::AbaBanco: return "banco";
    case A::SaidaBancoFornecedor: return "saida";
    case A::TamanhoMaximo: return "tamanho";
    case A::LimpaTexto: return "texto";
    case A::FechaGrade: return "fecha-grade";
    case A::ChaveDoFornecedor: return "chave-fornecedor";
    case A::CliqueTipoChaveBanrisul: return "clique";
    }
    return "?";
}

// Blank means Null or no characters at all. The text is not trimmed, so a column holding a single
// space counts as filled and receives no default.
bool TextoVazioModalidade(const Variant& v) { return v.IsNull() || v.ToString().isEmpty(); }
} // namespace

// A position test: an empty kind is in no list.
bool ModalidadeNaLista(const QString& modalidade, const char* lista)
{
    // The empty test is needed because indexOf finds an empty text at position 0. The search goes
    // by containment, not entry by entry: "05" is found in "01, 03, 05" at position 8, and a
    // fragment such as "0" would be found too, so the kind has to be a complete code.
    return !modalidade.isEmpty() && QString::fromLatin1(lista).indexOf(modalidade) >= 0;
}

TAcoesModalidade RegrasConfiguraModalidade(const TEntradaModalidade& e)
{
    TConfiguraModalidadeAcoes r(e);
    // Head.
    r.Tab("TabPix", false);
    // The two head actions are issued for every bank, before its own routine, so that Santander
    // and Bradesco can show these controls again.
    r.Vis("pnlObservacao", false);
    // Only bank 237 looks at the layout here. Any text other than exactly "CNAB 240", an empty one
    // included, selects the older Bradesco screen.
    const bool cnab240 = e.Leiaute == QLatin1String("CNAB 240");
    switch (e.Banco) {
    case 1: r.BancoDoBrasil(); break;
    case 33: r.Santander(); break;
    case 341: r.Itau(); break;
    case 356: r.Real(); break;
    case 409: r.Unibanco(); break;
    case 237:
        if (cnab240) r.BradescoCNAB240();
        else r.BradescoAntigo();
        break;
    case 41: r.Banrisul(); break;
    case 422: r.Safra(); break;
    case 637: r.Sofisa(); break;
    case 745: r.Citibank(); break;
    case 756: r.Sicoob(); break;
    // A bank without a routine, such as 399, gets just the two head actions.
    default: break;
    }
    return r.acoes;
}

// Writes the actions as text, one line for each, in the order they were issued. Item 0 of
// rgTipoServicoBB enabled reads "item rgTipoServicoBB #0 on", and a maximum length of 8 reads
// "tamanho edtExercicioBanrisul #8".
QString DescreveAcoesModalidade(const TAcoesModalidade& acoes)
{
    QStringList linhas;
    for (const TAcaoModalidade& a : acoes) {
        QString l = QLatin1String(NomeAcaoModalidade(a.Acao));
        if (!a.Controle.isEmpty()) l += QLatin1Char(' ') + a.Controle;
        if (a.Item >= 0) l += QStringLiteral(" #%1").arg(a.Item);
        // Only these five actions make use of the on/off flag. For the others it is just the
        // default of Add, so it is left out of the text.
        switch (a.Acao) {
        case A::TabVisivel:
        case A::Visivel:
        case A::Habilitado:
        case A::Editavel:
        case A::ItemHabilitado: l += a.Ligado ? QStringLiteral(" on") : QStringLiteral(" off"); break;
        default: break;
        }
        if (!a.Texto.isEmpty()) l += QStringLiteral(" = ") + a.Texto;
        linhas << l;
    }
    return linhas.join(QLatin1Char('\n'));
}

const QStringList& ColunasDefaultsFavorecidoModalidade()
{
    // These are the columns that DefaultsFavorecidoModalidade reads and writes, so the two should
    // be kept in step.
    static const QStringList c = {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "RAZAO_SOCIAL_SACADOR",
                                  "TIPO_PESSOA_SACADOR",     "CNPJ_CPF_SACADOR",       "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR",
                                  "CNPJ_CPF_PAGADOR",        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                                  "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
    return c;
}

// Fills registro step by step and returns the same writes in order. Later steps read what earlier
// ones stored, and a column may appear more than once: a new row can take the supplier's name,
// then the registered favoured party's, then Null when the panel is hidden. The last write is the
// one that counts.
std::vector<TGravacaoModalidade> DefaultsFavorecidoModalidade(const TEntradaModalidade& e, const TTituloModalidade& titulo,
                                                              TRegistroModalidade& registro,
                                                              const std::function<bool(const QString&)>& visivel,
                                                              const std::function<std::optional<TEmpresaLocalModalidade>()>& empresa)
{
    std::vector<TGravacaoModalidade> escritas;
    const auto grava = [&](const char* coluna, const Variant& valor) {
        // The record is updated together with the list, because the blank tests and copies further
        // down have to see this value.
        registro[QLatin1String(coluna)] = valor;
        escritas.push_back({QLatin1String(coluna), valor});
    };
    const auto vazio = [&](const char* coluna) { return TextoVazioModalidade(registro[QLatin1String(coluna)]); };
    const auto algumVisivel = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (visivel(QLatin1String(n))) return true;
        return false;
    };
    const bool cnab240 = e.Leiaute == QLatin1String("CNAB 240");
    // A new row's favoured party is the supplier's where the bank's panel shows it.
    if (e.Insercao && vazio("RAZAO_SOCIAL_FAVORECIDO") &&
        algumVisivel({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander", "pnlFavorecidoUnb",
                      "pnlFavorecidoCtb", "TabBradesco", "TabBradescoCNAB240", "TabHSBC", "PnlFavorecidoSicoob"}))
        grava("RAZAO_SOCIAL_FAVORECIDO", Variant(titulo.RazaoSocialFornecedor));
    // Worked out once, before any Itaú write, and used again for the drawer's document below. It
    // depends on Edicao, whereas the other defaults depend on Insercao.
    const bool itau = visivel(QStringLiteral("pnlFavorecidoItau")) && e.Edicao;
    // Itaú: the drawer is the favoured party, the payer the local company.
    if (itau) {
        // The company is asked for only in the Itaú case. When none comes back, the payer's
        // columns stay as they are.
        const std::optional<TEmpresaLocalModalidade> local = empresa();
        // Copies the name as registro holds it by now, including one written in the step above, so
        // this has to stay after it.
        if (vazio("RAZAO_SOCIAL_SACADOR")) grava("RAZAO_SOCIAL_SACADOR", registro[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")]);
        if (local && vazio("RAZAO_SOCIAL_PAGADOR")) {
            // The blank name alone decides for all three payer columns, which keeps the name,
            // person type and document from the same company.
            grava("RAZAO_SOCIAL_PAGADOR", Variant(local->RazaoSocial));
            grava("TIPO_PESSOA_PAGADOR", Variant(local->TipoPessoa));
            grava("CNPJ_CPF_PAGADOR", Variant(local->Cgc));
        }
    }
    // A new row's favoured document is the supplier's.
    if (e.Insercao && vazio("CNPJ_CPF_FAVORECIDO") &&
        algumVisivel({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb",
                      "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
        grava("TIPO_PESSOA_FAVORECIDO", Variant(titulo.TipoPessoaFornecedor));
        grava("CNPJ_CPF_FAVORECIDO", Variant(titulo.CgcFornecedor));
    }
    // Comes after the favoured document's default so that the drawer can receive it. The blank
    // document decides for the person type as well.
    if (itau && vazio("CNPJ_CPF_SACADOR")) {
        grava("TIPO_PESSOA_SACADOR", registro[QStringLiteral("TIPO_PESSOA_FAVORECIDO")]);
        grava("CNPJ_CPF_SACADOR", registro[QStringLiteral("CNPJ_CPF_FAVORECIDO")]);
    }
    // The person type stays the supplier's: the title carries no other for the
    // favoured party in the columns this step copies.
    if (e.Insercao && titulo.CodigoFavorecido != 0) {
        // A registered favoured party replaces the supplier's data without any blank test, the
        // bank account included. Empty values in the title are written too, so no part of the
        // supplier's account is left mixed with the other party's.
        grava("CNPJ_CPF_FAVORECIDO", Variant(titulo.CgcFavorecido));
        grava("CODIGO_BANCO_FORNECEDOR", titulo.BancoFavorecido);
        grava("CODIGO_AGENCIA_FORNECEDOR", titulo.AgenciaFavorecido);
        grava("CONTA_CORRENTE_FORNECEDOR", titulo.ContaFavorecido);
        grava("DIGITO_AGENCIA_FORNECEDOR", titulo.DigitoAgenciaFavorecido);
        grava("DIGITO_CONTA_FORNECEDOR", titulo.DigitoContaFavorecido);
        grava("RAZAO_SOCIAL_FAVORECIDO", Variant(titulo.RazaoFavorecido));
        grava("TIPO_PESSOA_FAVORECIDO", Variant(titulo.TipoPessoaFornecedor));
    }
    // An existing row ends here, so a hidden panel does not erase a name or document that was
    // already stored.
    if (!e.Insercao) return escritas;
    // The favoured party's name and document go when the bank's control for
    // them is hidden.
    const char* controleNome = nullptr;
    const char* controleDoc = nullptr;
    switch (e.Banco) {
    case 341: controleNome = "pnlFavorecidoItau"; controleDoc = "pnlDadosFavorecidoItau"; break;
    case 237:
        controleNome = cnab240 ? "pnlDadosFavorecidoBradesco" : "TabBradesco";
        // For Bradesco one control decides both. In CNAB 240 it is the document panel, so a tax
        // kind such as 16, which shows the name panel but hides this one, loses the name as well
        // as the document.
        controleDoc = controleNome;
        break;
    case 1: controleNome = "pnlFavorecidoBB"; controleDoc = "pnlDadosFavorecidoBB"; break;
    case 33: controleNome = "pnlFavorecidoSantander"; controleDoc = "pnlDadosFavorecidoSantander"; break;
    case 41: controleNome = controleDoc = "PnlBanrisulFavorecido"; break;
    case 422: controleNome = controleDoc = "PnlSafraFavorecido"; break;
    case 356: controleNome = "pnlFavorecidoReal"; controleDoc = "pnlDadosFavorecidoReal"; break;
    case 409: controleNome = "pnlFavorecidoUnb"; controleDoc = "pnlDadosFavorecidoUnb"; break;
    case 745: controleNome = "pnlFavorecidoCtb"; controleDoc = "pnlDadosFavorecidoCtb"; break;
    case 399: controleNome = controleDoc = "TabHSBC"; break;
    case 637: controleNome = controleDoc = "pnlSofisaFavorecido"; break;
    case 756: controleNome = controleDoc = "PnlFavorecidoCPF_CNPJSicoob"; break;
    default: break;
    }
    if (controleNome && !registro[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")].IsNull() && !visivel(QLatin1String(controleNome)))
        grava("RAZAO_SOCIAL_FAVORECIDO", Null);
    // Banco do Brasil's kind 11 shows the name panel and hides the document panel, so the name
    // stays while the document and person type go; kind 16 hides both and loses all three. A value
    // that is already Null is not written again.
    if (controleDoc && !registro[QStringLiteral("CNPJ_CPF_FAVORECIDO")].IsNull() && !visivel(QLatin1String(controleDoc))) {
        grava("TIPO_PESSOA_FAVORECIDO", Null);
        grava("CNPJ_CPF_FAVORECIDO", Null);
    }
    return escritas;
}

// Returns the first message that applies, or empty text when the row may be saved. Item 2 of the
// clearing group is refused for any kind other than 45. The key type is checked before the key,
// since it decides whether a key is needed at all.
QString ConfereBanrisulPixModalidade(int itemCamara, const QString& modalidade, int itemTipoChave, const QString& chavePix)
{
    const QString pix = QStringLiteral("\"Transferências via PIX\"");
    const QString obrigatorio = QString::fromUtf8("Atenção: para Forma de Lançamento = ") + pix + QString::fromUtf8(" é obrigatório o campo ");
    const bool chave = modalidade == QLatin1String("45");
    // (a)
    if (itemCamara == 2 && !chave) return QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = ") + pix;
    if (!chave) return QString();
    // (b)
    if (itemTipoChave < 0) return obrigatorio + QStringLiteral("\"Tipo PIX\" prenchido! Por favor verifique");
    // Items 0 to 3 need a key. With item 4 a blank key passes, in line with
    // ContaBanrisulLivreModalidade, which leaves the supplier's account open for that item.
    if (itemTipoChave <= 3 && chavePix.trimmed().isEmpty()) return obrigatorio + QStringLiteral("\"CHAVE PIX\" prenchido! Por favor verifique");
    return QString();
}

const std::vector<TFilialCitibankModalidade>& FiliaisCitibankModalidade()
{
    static const std::vector<TFilialCitibankModalidade> f = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},     {"006", "RECIFE"},         {"007", "SALVADOR"},
        {"008", "BRASILIA"},  {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},     {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"},
        {"021", "CAMPO GRANDE"}};
    return f;
}

QString SQLFiliaisCitibankModalidade()
{
    QStringList linhas;
    // The tag goes into the first SELECT alone, because the list is still empty only then. The
    // names are set straight between single quotes, so an entry added to the table must not
    // contain an apostrophe.
    for (const TFilialCitibankModalidade& f : FiliaisCitibankModalidade())
        linhas << QStringLiteral("SELECT %1'%2' \"Código\", '%3' \"Filial\" FROM DUAL")
                      .arg(linhas.isEmpty() ? QStringLiteral("/*PRG #6018 */ ") : QString(), QLatin1String(f.codigo), QString::fromUtf8(f.filial));
    return linhas.join(QStringLiteral("\nUNION ALL\n"));
}

// ---- reader ---------------------------------------------------------------------------------------

QString EditLeitorModalidade(int banco, const QString& modalidade, const QString& leiaute)
{
    // One bank's bar-code fields: one for kind 11 and one for all the others. Banks with a single
    // field repeat its name, so the look-up needs no special case.
    struct Rota {
        int banco;
        const char* contasTributos;  // kind "11"
        const char* outras;
    };
    static const Rota rotas[] = {
        {1, "edtCodBarBB", "edtCodBarBB"},
        {33, "edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander"},
        {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT"},
        {341, "edtCodBarItau", "edtCodBarItau"},
        {356, "edtCodBarReal", "edtCodBarReal"},
        {399, "edtCodBarHSBC", "edtCodBarHSBC"},
        {409, "edtCodBarUnb", "edtCodBarUnb"},
        {422, "edtSafraCodBarraTT", "edtSafraCodBarraTT"},
        {637, "EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT"},
        {745, "edtCodBarCtb", "edtCodBarCtb"},
        {756, "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob"},
    };
    const bool contasTributos = modalidade == QLatin1String("11");
    // Bradesco stays outside the table because its field also depends on the layout. In the older
    // layout the kind makes no difference.
    if (banco == 237) {
        if (leiaute != QLatin1String("CNAB 240")) return QStringLiteral("ed_Codigo_Barra");
        return contasTributos ? QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra") : QStringLiteral("edtCodBarBradesco");
    }
    for (const Rota& r : rotas)
        if (r.banco == banco) return QLatin1String(contasTributos ? r.contasTributos : r.outras);
    // An unknown bank gives an empty name, which the caller has to take as having no field for the
    // reader.
    return QString();
}

const std::vector<TLuzLeitorModalidade>& LuzesLeitorModalidade()
{
    // Each light stands with its own label. The order is not numerical, ComLed11 coming before
    // ComLed9, so a position in the list must not be taken for the number of a light.
    static const std::vector<TLuzLeitorModalidade> l = {
        {"ComLed1", "lblCodBarBrd"},        {"ComLed2", "lblCodBarHSBC"},
        {"ComLed3", "lblCodBarBrasil"},     {"ComLed4", "lblCodBarraReal"},
        {"ComLed5", "lblCodBarraUnb"},      {"ComLed6", "lblCodBarraCtb"},
        {"ComLed7", "lblCodBarraItau"},     {"ComLed8", "lblCodBarraSantander"},
        {"ComLed11", "Label269"},           {"ComLed9", "Label235"},
        {"ComLed10", "Label263"},           {"ComLedSicoob", "LblCodBarSicoob"},
        {"ComLedCtoSicoob", "LblCodBarCtoSicoob"},
        {"ComLed12", "lblSofisaLeitorCodBarraDesativado"},
        {"ComLed13", "lblBanrisulLeitorCodBarraDesativado"},
        {"ComLed14", "lblSafraLeitorCodBarraDesativado"},
    };
    return l;
}

QString LegendaLuzLeitorModalidade(bool ligado)
{
    return ligado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
}
