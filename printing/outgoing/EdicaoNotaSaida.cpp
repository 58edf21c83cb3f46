/*
 * Runs the print job for the selected outgoing invoices and supplies the blocks from which an
 * edition composes its form. Both runners build the print query, open a job and a transaction, and
 * for each row reset linha and contaItens, call Numera and then the edition's callback. The blocks
 * read the current row through Texto, Valor and Nulo, and share linha and contaItens as the
 * position reached in the body. Numera comes before the callback because the titles, the closing
 * updates and the printed number take numero_. An exception inside a job aborts it, rolls back
 * what is not yet committed and goes on to the caller.
 */
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <algorithm>
#include <cmath>

// Prints on the screen's own printer. tela is dereferenced already here, so the screen has to
// exist before an edition is built.
TEdicaoNotaSaida::TEdicaoNotaSaida(TF_Nota_Faturada*& tela, TRotinasTextoNotaSaida rotinas, TRegrasGravacao regras)
    : TEdicaoNotaSaida(tela, tela->RDprint, rotinas, regras)
{
}

// impressora may be another printer than the screen's. Gathering the members now, before any block
// runs, lets MembrosNotaSaida save the item query's design text while it is unchanged.
TEdicaoNotaSaida::TEdicaoNotaSaida(TF_Nota_Faturada*& tela, TRDprint& impressora, TRotinasTextoNotaSaida rotinas,
                                   TRegrasGravacao regras)
    : m(MembrosNotaSaida(*tela)), rd(impressora), rotinas_(rotinas), regras_(regras)
{
    // Read once per edition: a setting changed later does not reach an edition already built.
    metodoFaturamento = LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString();
}

// ---------------------------------------------------------------- the run

std::vector<double> TEdicaoNotaSaida::ChavesClausula() const
{
    // Reads the comma list of the screen: "12,15," gives 12 and 15, as the empty last part is
    // skipped. A list without parts gives an empty vector, which the callers take as nothing
    // selected.
    std::vector<double> r;
    for (const QString& parte : m.tela.clausula_in.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = parte.trimmed().toDouble(&ok);
        // A part of blanks, as in "12, ,15", is not empty for the split and ends here. One
        // unreadable key refuses the whole selection instead of being left out of it.
        if (!ok) throw Exception(QStringLiteral("Nota inválida na seleção: %1").arg(parte.trimmed()));
        r.push_back(v);
    }
    return r;
}

void TEdicaoNotaSaida::RecriaConsultaImpressao()
{
    TQuery& q = m.Q_Imprime_Nota;
    q.Close();
    q.SQL.Clear();
    // An edition's own statement takes its keys from clausula_in as parameters: two keys give "IN
    // (:chave0, :chave1)". The statement has to end inside its WHERE clause, name the invoice
    // table by aliasNotaSaida, and have at least one key, since "IN ()" is not valid SQL.
    if (!sqlImpressaoPropria.isEmpty()) {
        const std::vector<double> chaves = ChavesClausula();
        QStringList marcas;
        for (size_t i = 0; i < chaves.size(); ++i) marcas << QStringLiteral(":chave%1").arg(i);
        q.SQL.Text(sqlImpressaoPropria);
        q.SQL.Add(QStringLiteral(" AND %1.SEQUENCIAL_NOTA_SAIDA IN (").arg(aliasNotaSaida) + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
        q.SQL.Add(QStringLiteral(" ORDER BY %1.NOTA_SAIDA").arg(aliasNotaSaida));
        // Bound last, because the markers are in the text only after the condition has been added.
        for (size_t i = 0; i < chaves.size(); ++i) q.ParamByName(QStringLiteral("chave%1").arg(i)).AsFloat(chaves[i]);
        return;
    }
    q.SQL.Text(SqlImpressaoNotaSaida(m.tela));
    // Here the keys come from the table, not from clausula_in, so the rows with CHAVE = 0 have to
    // be in place before the query is opened.
    q.SQL.Add(QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)"));
    q.SQL.Add(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
}

void TEdicaoNotaSaida::AbreTrabalho(bool comSetup)
{
    rd.Abrir();
    // Without comSetup the caller has already had its dialog confirmed, or runs Setup itself to
    // act on the answer.
    if (!comSetup) return;
    rd.Setup(); // its answer is not consulted: a refusal ends the run through the form's cancel
    // Decided after Setup has returned, from the Preview flag as it then stands: a preview gets
    // its print button disabled.
    rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? Inativo : Ativo;
}

void TEdicaoNotaSaida::ConcluiTrabalho()
{
    // The renumbering and the closing update commit by themselves as they run: a preview,
    // printed or closed, keeps what they wrote; this commit ends what else the job wrote.
    rd.Fechar();
    // Committed only after Fechar: if closing the job throws, tx_ is still open and DesfazTrabalho
    // can roll it back.
    tx_->Commit();
    tx_.reset();
}

// Called from the catch blocks before they rethrow; being noexcept, it cannot put another
// exception in place of the one under way. Its tests allow for a failure at any stage, such as
// Abrir throwing before a job is open.
void TEdicaoNotaSaida::DesfazTrabalho() noexcept
{
    // What the blocks committed stays; the lock of the numbering goes with the rollback.
    if (rd.Aberto()) rd.Abortar();
    if (tx_) tx_->Rollback();
    tx_.reset();
}

void TEdicaoNotaSaida::ConfirmaGravacao()
{
    // Outside a run there is no transaction and nothing to confirm. Inside one, a new transaction
    // starts right after the commit, so that the rest of the invoice can still be committed or
    // rolled back by the runner.
    if (!tx_) return;
    TDatabase& db = m.Q_Imprime_Nota.Database();
    tx_->Commit();
    tx_ = std::make_unique<TOwnTransaction>(db);
}

void TEdicaoNotaSaida::ExecutaUmTrabalhoPorNota(const std::function<void()>& porNota,
                                                const std::function<void()>& preparaNota)
{
    // Asked before the query is opened, so a cancelled dialog leaves nothing to undo.
    if (dialogoAntesDaSelecao && !m.PrintDialog1.Execute()) return;
    TQuery& q = m.Q_Imprime_Nota;
    RecriaConsultaImpressao();
    q.Open();
    q.First();
    while (!q.Eof()) {
        // Each invoice has its own job and transaction. A failure stops the run, but the invoices
        // finished before it stay printed and committed.
        tx_ = std::make_unique<TOwnTransaction>(q.Database());
        try {
            // The opposite of the dialog flag: the user answers either the one dialog above or the
            // setup of each job, not both.
            AbreTrabalho(!dialogoAntesDaSelecao);
            linha = 0;
            contaItens = 0;
            // Runs before Numera, so from the second invoice on numero_ still holds the previous
            // invoice's number here.
            if (preparaNota) preparaNota();
            Numera();
            porNota();
            // From here on Texto and Valor would read the next invoice; ConcluiTrabalho does not
            // use the row.
            q.Next();
            ConcluiTrabalho();
        } catch (...) {
            DesfazTrabalho();
            throw;
        }
    }
    q.Close();
}

void TEdicaoNotaSaida::ExecutaUmTrabalhoParaTodas(const std::function<void()>& porNota,
                                                  const std::function<void()>& preparaPagina, TInicioTrabalho inicio)
{
    // With an edition's own statement an empty selection ends here, before any dialog. With the
    // screen's statement it shows only later, as a query without rows.
    if (!sqlImpressaoPropria.isEmpty() && ChavesClausula().empty()) return;
    if (inicio == TInicioTrabalho::dialogo && !m.PrintDialog1.Execute()) return;
    // Called before AbreTrabalho, so page settings made here are in place when the job opens;
    // preparaNota in the other runner comes after the opening.
    if (preparaPagina) preparaPagina();
    TQuery& q = m.Q_Imprime_Nota;
    // One job: each invoice's closing update commits as it runs, so an invoice failing on
    // the way leaves the invoices before it marked printed.
    tx_ = std::make_unique<TOwnTransaction>(q.Database());
    // Tells RenumeraTitulos not to end the transaction, which here belongs to the whole job and
    // not to one invoice.
    umTrabalho_ = true;
    try {
        AbreTrabalho(false);
        // Unlike in AbreTrabalho, the answer counts here: a refusal raises through Abort, and the
        // catch below drops the open job.
        if (inicio == TInicioTrabalho::setup && !rd.Setup()) Abort();
        RecriaConsultaImpressao();
        q.Open();
        q.First();
        while (!q.Eof()) {
            linha = 0;
            contaItens = 0;
            Numera();
            porNota();
            q.Next();
            // Breaks the page only between invoices: three invoices give two breaks and no blank
            // page at the end.
            if (!q.Eof()) rd.Novapagina();
        }
        q.Close();
        umTrabalho_ = false;
        ConcluiTrabalho();
    } catch (...) {
        // Lowered on failure too; otherwise a later run with one job per invoice would skip the
        // commit in RenumeraTitulos.
        umTrabalho_ = false;
        DesfazTrabalho();
        throw;
    }
}

// ---------------------------------------------------------------- numbering and updates

bool TEdicaoNotaSaida::Reimpressao() const
{
    // Answers for the current row, so one run can mix reprints with first prints.
    return Texto("SITUACAO") == QLatin1String("I");
}

void TEdicaoNotaSaida::Numera()
{
    // Such an edition keeps the number stored on the invoice. It takes no lock and reads no
    // sequence, but it does show the number on the screen.
    if (regras_.numeroProprio) {
        numero_ = Valor("NOTA_SAIDA");
        m.tela.numero_nota_inicial = numero_;
        return;
    }
    if (Reimpressao() && !NumeraReimpressao()) {
        // A reprint shows the number its invoice and titles already carry.
        numero_ = Valor("NOTA_SAIDA");
        return;
    }
    TF_Nota_Faturada& tela = m.tela;
    // With controla_formulario at 0 the number comes from the sequence table; otherwise the
    // screen's number is used, and the closing updates move it on.
    if (tela.controla_formulario == 0) {
        {
            // The exclusive lock has to come before the Max below: two stations reading the same
            // highest number would both print it. It belongs to the transaction, not to this query
            // object, so it outlasts the block and ends with the next commit or rollback.
            TQuery trava(kDataBase);
            trava.Name(QStringLiteral("Q_TravaSequenciaNota"));
            trava.SQL.Add(etiquetaNumeracao.isEmpty() ? QStringLiteral("Begin ")
                                                      : QStringLiteral("Begin /*PRG#%1*/").arg(etiquetaNumeracao));
            trava.SQL.Add(QStringLiteral("lock table norva_mat.nota_saida_sequencia in exclusive mode; "));
            trava.SQL.Add(QStringLiteral("End; "));
            trava.ExecSQL();
        }
        TQuery proxima(kDataBase);
        proxima.Name(QStringLiteral("Q_ProximaNota"));
        // The three forms differ only in what follows Select. etiquetaProxima wins and goes in as
        // it stands, so it has to bring its own comment marks; etiquetaNumeracao is wrapped in
        // them here.
        proxima.SQL.Add(!etiquetaProxima.isEmpty() ? QStringLiteral("Select %1 Max(sequencia_nota) + 1 proxima_nota ").arg(etiquetaProxima)
                        : etiquetaNumeracao.isEmpty()
                            ? QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota ")
                            : QStringLiteral("Select /*PRG#%1*/ Max(sequencia_nota) + 1 proxima_nota ").arg(etiquetaNumeracao));
        proxima.SQL.Add(QStringLiteral("  from norva_mat.nota_saida_sequencia "));
        proxima.SQL.Add(QStringLiteral(" where codigo_empresa = :empresa "));
        proxima.ParamByName(QStringLiteral("empresa")).AsFloat(Valor("Codigo_Empresa"));
        proxima.Open();
        // Max over no rows still returns one row, holding null, so IsEmpty alone would not notice
        // a company without a sequence.
        if (proxima.IsEmpty() || proxima.FieldByName(QStringLiteral("proxima_nota")).IsNull())
            throw Exception(QStringLiteral("Não há sequência de notas de saída para a empresa %1.")
                                .arg(Texto("Codigo_Empresa")));
        tela.numero_nota_inicial = proxima.FieldByName(QStringLiteral("proxima_nota")).AsFloat();
        const double n = tela.numero_nota_inicial;
        // Skips whole millions: 2000000 becomes 2000001, while 2500000 stays, its remainder being
        // 500000. The lower bound keeps 0, whose remainder is also 0, out of the rule.
        if (regras_.evitaSeisZeros && n >= 1000000 && std::fmod(n, 1000000) == 0) tela.numero_nota_inicial = n + 1;
    }
    numero_ = tela.numero_nota_inicial;
}

QString TEdicaoNotaSaida::NumeroFormatado() const
{
    // Pads to six digits, 42 giving "000042"; a longer number keeps all its digits.
    return FormatFloat(QStringLiteral("000000"), numero_);
}

void TEdicaoNotaSaida::RenumeraTitulos()
{
    // Titles of a reprint that is not renumbered already carry its number.
    if (Reimpressao() && !NumeraReimpressao()) return;
    TQuery& q = m.Q_Atualiza_Titulo;
    q.Close();
    q.ParamByName(QStringLiteral("nota")).AsFloat(numero_);
    q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(Valor("sequencial_pedido"));
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.ExecSQL(); // the block commits, the numbering lock with it
    // With one job per invoice, a new transaction covers the rest of the invoice after the block's
    // commit. A job over several invoices keeps the tx_ it started with.
    if (!umTrabalho_) ConfirmaGravacao();
}

void TEdicaoNotaSaida::AtualizaNotaC()
{
    if (!Grava()) return;
    TQuery& q = m.Q_Atualiza_NotaC;
    q.Close();
    q.ParamByName(QStringLiteral("nota")).AsFloat(numero_);
    q.ParamByName(QStringLiteral("empresa")).AsFloat(Valor("codigo_empresa"));
    q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(Valor("sequencial_pedido"));
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.ParamByName(QStringLiteral("serie")).AsString(Texto("serie_categoria"));
    q.ParamByName(QStringLiteral("especie")).AsString(Texto("especie_categoria"));
    q.ExecSQL();
    // With the number kept on the screen, the next Numera reads it from there: after invoice 100
    // it finds 101. An invoice for which Grava answers no returns above and uses up no number.
    if (m.tela.controla_formulario > 0) m.tela.numero_nota_inicial = m.tela.numero_nota_inicial + 1;
    // Committed at once when the rule asks for it, so a failure later in the same invoice does not
    // undo the closing update.
    if (regras_.fechamentoConfirmado) ConfirmaGravacao();
}

void TEdicaoNotaSaida::AtualizaNota()
{
    // The same course as AtualizaNotaC without series and species. Both advance the screen's
    // number, so calling the two for one invoice would move it by two.
    if (!Grava()) return;
    TQuery& q = m.Q_Atualiza_Nota;
    q.Close();
    q.ParamByName(QStringLiteral("nota")).AsFloat(numero_);
    q.ParamByName(QStringLiteral("empresa")).AsFloat(Valor("codigo_empresa"));
    q.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(Valor("sequencial_pedido"));
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.ExecSQL();
    if (m.tela.controla_formulario > 0) m.tela.numero_nota_inicial = m.tela.numero_nota_inicial + 1;
    if (regras_.fechamentoConfirmado) ConfirmaGravacao();
}

// ---------------------------------------------------------------- fields

QString TEdicaoNotaSaida::Texto(const char* campo) const
{
    // Needs the print query open on a row; the same holds for Valor, Nulo and TextoData.
    return m.Q_Imprime_Nota.FieldByName(QString::fromLatin1(campo)).AsString();
}

double TEdicaoNotaSaida::Valor(const char* campo) const
{
    return m.Q_Imprime_Nota.FieldByName(QString::fromLatin1(campo)).AsFloat();
}

bool TEdicaoNotaSaida::Nulo(const char* campo) const
{
    return m.Q_Imprime_Nota.FieldByName(QString::fromLatin1(campo)).IsNull();
}

QString TEdicaoNotaSaida::TextoData(const char* campo) const
{
    const TField& f = m.Q_Imprime_Nota.FieldByName(QString::fromLatin1(campo));
    // A null date prints as blank, so DateToStr is not given one.
    return f.IsNull() ? QString() : DateToStr(f.AsDateTime());
}

void TEdicaoNotaSaida::ExigeChavesClausula() const
{
    // An unreadable key has already thrown inside ChavesClausula, so only a truly empty selection
    // gets this message.
    if (ChavesClausula().empty()) Recusa(QStringLiteral("Nenhuma nota selecionada para impressão."), mtWarning);
}

void TEdicaoNotaSaida::ImprimeNotasDaConsulta(const std::function<void()>& porNota)
{
    // Expects the query to be open already. It neither numbers, opens a transaction nor resets
    // linha and contaItens, so porNota has to set its own starting line; the query is closed at
    // the end.
    TQuery& q = m.Q_Imprime_Nota;
    for (q.First(); !q.Eof();) {
        porNota();
        q.Next();
        if (!q.Eof()) rd.Novapagina();
    }
    q.Close();
}

// ---------------------------------------------------------------- standard blocks

void TEdicaoNotaSaida::Pagina(const TPaginaNotaSaida& p)
{
    rd.TamanhoQteLinhas = p.linhas;
    rd.TamanhoQteColunas = p.colunas;
    rd.TamanhoQteLPP = p.lpp;
    rd.FonteTamanhoPadrao = p.fonte;
    rd.UsaGerenciadorImpr = p.gerenciador;
}

void TEdicaoNotaSaida::Destinatario(const TLayoutDestinatario& l)
{
    // A field is read only when the form prints it.
    const auto imp = [this](TPosicao p, const auto& texto) {
        // texto is a function called only for a used position, so a statement may lack a column
        // that the form does not place.
        if (p.Usada()) Imp(p.linha, p.coluna, texto());
    };
    imp(l.nome, [this] { return Texto("NOME_CLIENTE"); });
    imp(l.documento, [this] { return DocumentoDestinatario(); });
    imp(l.emissao, [this] { return TextoData("DATA_EMISSAO"); });
    imp(l.endereco, [this] { return Texto("ENDERECO_CLIENTE"); });
    imp(l.bairro, [this] { return Texto("BAIRRO_CLIENTE"); });
    imp(l.cep, [this] { return Texto("CEP_CLIENTE"); });
    imp(l.saida, [this] { return TextoData("DATA_SAIDA"); });
    imp(l.cidade, [this] { return Texto("CIDADE_CLIENTE"); });
    imp(l.fone, [this] { return Texto("FONE_CLIENTE"); });
    imp(l.uf, [this] { return Texto("UF_CLIENTE"); });
    imp(l.inscricao, [this] { return InscricaoDestinatario(); });
    imp(l.hora, [this] { return Texto("HORA_SAIDA"); });
}

void TEdicaoNotaSaida::NumeroFormulario(TPosicao p, TFonte fonte)
{
    // Prints numero_, so Numera has to have run for this invoice.
    if (fonte.Empty())
        rd.Imp(p.linha, p.coluna, NumeroFormatado());
    else
        rd.ImpF(p.linha, p.coluna, NumeroFormatado(), fonte);
}

void TEdicaoNotaSaida::NaturezaOperacao(TPosicao descricao, int largura, TPosicao codigo)
{
    Imp(descricao.linha, descricao.coluna, Texto("DESCRICAO_NATUREZA_OPERACAO").left(largura));
    Imp(codigo.linha, codigo.coluna, CodigoNatureza(Texto("CODIGO_NATUREZA_OPERACAO")));
}

QString TEdicaoNotaSaida::DocumentoDestinatario() const
{
    return DocumentoPessoa(Texto("CGC_CLIENTE"), Texto("tipo_pessoa"), true);
}

QString TEdicaoNotaSaida::InscricaoFormatada() const
{
    return InscricaoFormatada(Texto("INSCRICAO_ESTADUAL_CLIENTE"), Texto("TIPO_PESSOA"), Texto("UF_CLIENTE"));
}

QString TEdicaoNotaSaida::InscricaoDestinatario() const
{
    // For this person type the word is printed whatever registration is stored.
    return Texto("tipo_pessoa") == QLatin1String("E") ? QStringLiteral("ISENTO") : Texto("INSCRICAO_ESTADUAL_CLIENTE");
}

// Sets suframa_ for the current row. AreaItens and AreaInferior read it, so it has to be called
// again for each invoice, or the previous answer would stand. The validity is held against the
// emission date, not today's, by day only: an invoice issued at 18:00 on the last valid day still
// qualifies.
void TEdicaoNotaSaida::AvaliaSuframa()
{
    // Valid through the validity date itself.
    suframa_ = Valor("VALIDA_SUFRAMA") != 0 && !Nulo("SUFRAMA") && !Nulo("DATA_VALIDADE_SUFRAMA") &&
               m.Q_Imprime_Nota.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().DatePart() <=
                   m.Q_Imprime_Nota.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).AsDateTime().DatePart();
}

QString TEdicaoNotaSaida::NumeroTituloRenumerado(double nota, const QString& antigo)
{
    // As the renumbering block writes it: the number, then the old one from its first "-".
    const int traco = antigo.indexOf(QLatin1Char('-'));
    // For nota 4712, "4690-2" becomes "4712-2". The cast to an integer matters: QString::number on
    // a double would write 1234567 as "1.23457e+06".
    return QString::number(static_cast<qint64>(nota)) + (traco >= 0 ? antigo.mid(traco) : antigo);
}

std::vector<TParcelaNotaSaida> TEdicaoNotaSaida::Parcelas(size_t maximo)
{
    TQuery& q = m.Q_Fatura;
    q.Close();
    q.ParamByName(QStringLiteral("Sequencial_Nota_Saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.Open();
    // Titles the closing update is yet to renumber show, in a preview, the numbers it would
    // give them; titles already renumbered show as they are.
    const bool mostraRenumerado = Preview() && (!Reimpressao() || NumeraReimpressao());
    std::vector<TParcelaNotaSaida> r;
    // Stops at maximo; further titles are left unread.
    for (q.First(); !q.Eof() && r.size() < maximo; q.Next()) {
        TParcelaNotaSaida p;
        const QString numero = q.FieldByName(QStringLiteral("numero_titulo")).AsString();
        p.numero = mostraRenumerado ? NumeroTituloRenumerado(numero_, numero) : numero;
        const TField& venc = q.FieldByName(QStringLiteral("data_vencimento"));
        p.vencimento = venc.IsNull() ? QString() : DateToStr(venc.AsDateTime());
        p.valor = Valor2(q.FieldByName(QStringLiteral("valor")).AsFloat());
        r.push_back(p);
    }
    return r;
}

void TEdicaoNotaSaida::ImprimeParcelas(const TLayoutParcelas& l)
{
    const std::vector<TParcelaNotaSaida> ps = Parcelas();
    for (size_t i = 0; i < ps.size(); ++i) {
        // The layout needs a column for each instalment that Parcelas returns under its default
        // limit. The due date and value lines are offsets from the number's line: 20 with offsets
        // 1 and 2 prints on 20, 21 and 22.
        const int c = l.colunas[i];
        Imp(l.linhaNumero, c, AlinhaDireita(ps[i].numero, 20));
        Imp(l.linhaNumero + l.deslocVencimento, c, AlinhaDireita(ps[i].vencimento, 20));
        Imp(l.linhaNumero + l.deslocValor, c, AlinhaDireita(ps[i].valor, 20));
    }
}

void TEdicaoNotaSaida::AbreItens(const QString& sql)
{
    TQuery& q = m.Q_Item_Nota;
    q.Close();
    // Replaces the text held by Q_Item_Nota itself, so the statement given has to carry the
    // parameter bound below. The query stays open, since the freight and price-list blocks read it
    // afterwards.
    q.SQL.Text(sql);
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.Open();
}

void TEdicaoNotaSaida::AreaItens(const TLayoutItens& l)
{
    AbreItens(m.Q_Item_Nota_Frig.SQL.Text());
    TQuery& q = m.Q_Item_Nota;
    auto campo = [&q](const char* n) -> const TField& { return q.FieldByName(QString::fromLatin1(n)); };
    // Starts one line above the area because the loop moves down before printing. With
    // primeiraLinha 20, three single-line rows print on 20, 21 and 22.
    linha = l.primeiraLinha - 1;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        ++contaItens;
        // A row is one of three kinds: a product with its code, a plain description with an
        // optional total, or a body remark that may run over several lines.
        if (!campo("CODIGO_PRODUTO").IsNull()) {
            Imp(linha, l.codigo, TF_Nota_Faturada::RetRec(FormatFloat(QString(l.larguraCodigo, QLatin1Char('#')), campo("CODIGO_PRODUTO").AsFloat()), l.larguraCodigo));
            Imp(linha, l.descricao, campo("DESCRICAO").AsString().left(l.larguraDescricao));
            const double quantidade = campo("QUANTIDADE").AsFloat();
            // A zero quantity, or a layout without this column, leaves the place blank.
            if (l.quantidade > 0 && quantidade != 0)
                Imp(linha, l.quantidade, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
            Imp(linha, l.situacao, campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
            Imp(linha, l.unidade, campo("CODIGO_UNIDADE_MEDIDA").AsString().left(3));
            if (l.classificacao > 0) Imp(linha, l.classificacao, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")).left(5));
            // A row with a billing unit prints its quantity instead of its net weight when the
            // layout allows it: in the weight column under quantidadeNoPeso, otherwise in the
            // quantity column. Without that unit, or with the layout set to peso, the weight is
            // printed.
            const bool porUnidade = l.vendaPorUnidade != TLayoutItens::TVendaPorUnidade::peso &&
                                    !TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).isEmpty();
            if (porUnidade && l.vendaPorUnidade == TLayoutItens::TVendaPorUnidade::quantidadeNoPeso)
                Imp(linha, l.peso, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
            else if (porUnidade)
                Imp(linha, l.quantidade, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
            else
                Imp(linha, l.peso, CompletaEspacos(FormatFloat(QStringLiteral("#####.00"), campo("PESO_LIQUIDO").AsFloat()), 7));
            Imp(linha, l.unitario, TF_Nota_Faturada::RetRec(Valor2(campo("VALOR_UNITARIO").AsFloat()), 10));
            Imp(linha, l.total, TF_Nota_Faturada::RetRec(Valor2(campo("TOTAL_ITEM").AsFloat()), 10));
            // Relies on AvaliaSuframa having run for this invoice; with a valid registration the
            // rate is left out.
            if (!suframa_) Imp(linha, l.aliquota, FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS").AsFloat()));
        } else if (campo("observacao_corpo").IsNull()) {
            const QString descricao = campo("DESCRICAO").AsString();
            // Under omitePonto a lone "." keeps its line but is not printed.
            if (!l.omitePonto || descricao != QLatin1String("."))
                Imp(linha, l.descricao, descricao.left(l.larguraOutraDescricao));
            const double total = campo("TOTAL_ITEM").AsFloat();
            if (total > 0) Imp(linha, l.totalDescricao, TF_Nota_Faturada::RetRec(Valor2(total), 10));
        } else {
            ImprimeTextoLinhas(campo("observacao_corpo").AsString());
            // The text above has moved linha to its last line, so the discount is printed beside
            // that one.
            const double desconto = campo("DESCONTO_SUFRAMA").AsFloat();
            if (desconto != 0) Imp(linha, l.descontoSuframa, CompletaEspacos(Valor2(desconto), 10));
        }
    }
    // Leaves linha on the first free line, 23 in the example of rows 20 to 22, where the remarks
    // can go on.
    ++linha;
}

void TEdicaoNotaSaida::AbreObservacoes()
{
    // One count above zero is enough to choose the marchant text. Both check queries are read as
    // they stand, so the edition has to open them for this invoice first.
    const bool semMarchant = NumeroCampo(m.Q_VerificaMarchant, QStringLiteral("quantidade")) <= 0 &&
                             NumeroCampo(m.Q_VerificaDistribuicao, QStringLiteral("quantidade")) <= 0;
    AbreObservacoesCom(semMarchant ? m.Q_Observacao_MetodoC.SQL.Text() : m.Q_ObservacaoMarchant.SQL.Text());
}

// Takes the same text whatever the two counts say, so the check queries are not needed here.
void TEdicaoNotaSaida::AbreObservacoesPorGrupoIcms() { AbreObservacoesCom(m.Q_Observacao_MetodoC.SQL.Text()); }

void TEdicaoNotaSaida::AbreObservacoesCom(const QString& sql)
{
    TQuery& q = m.Q_Observacao;
    q.Close();
    q.SQL.Clear();
    q.SQL.Text(sql);
    // Bound after the text is set, since the parameter comes from the statement just put in.
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.Open();
}

void TEdicaoNotaSaida::Observacoes()
{
    AbreObservacoes();
    TQuery& q = m.Q_Observacao;
    // Printing starts on the current linha, and each remark moves it on by the lines it used.
    for (q.First(); !q.Eof(); q.Next()) ImprimeObservacoes(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
}

void TEdicaoNotaSaida::AbrePesoNota()
{
    TQuery& q = m.Q_PesoNota;
    q.Close();
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.Open();
}

int TEdicaoNotaSaida::ContaLinhasItens()
{
    // Counts the lines the body will take, without printing. It runs the same statements as
    // AreaItens and Observacoes, so the count follows what those will print, and it leaves
    // Q_Item_Nota at its end.
    int linhas = 0;
    AbreItens(m.Q_Item_Nota_Frig.SQL.Text());
    TQuery& itens = m.Q_Item_Nota;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linhas;
        const TField& corpo = itens.FieldByName(QStringLiteral("observacao_corpo"));
        // ImprimeTextoLinhas moves down once per carriage return, so a text with two of them takes
        // three lines: one counted above and two here.
        if (itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull() && !corpo.IsNull())
            linhas += corpo.AsString().count(QLatin1Char('\r'));
    }
    if (rotinas_.larguraObservacao > 0) {
        AbreObservacoes();
        TQuery& obs = m.Q_Observacao;
        for (obs.First(); !obs.Eof(); obs.Next()) {
            const int n = JuntaLinhas(obs.FieldByName(QStringLiteral("OBSERVACAO")).AsString()).size();
            // Rounds up to whole slices: 130 characters at width 60 give (130 + 59) / 60 = 3. The
            // cap matches ImprimeObservacoes, which prints no more than three slices, so 200
            // characters also count as 3.
            linhas += std::min(3, (n + rotinas_.larguraObservacao - 1) / rotinas_.larguraObservacao);
        }
    }
    return linhas;
}

void TEdicaoNotaSaida::LimiteItensAntesDeGravar(int limite, int linhasExtras)
{
    // Reaching the limit is allowed: with a limit of 30 and 2 extra lines, 28 counted lines pass
    // and 29 are refused. The check has to come before the closing update, so that a refused
    // invoice is not marked printed.
    if (ContaLinhasItens() + linhasExtras > limite) RecusaItens();
}

void TEdicaoNotaSaida::RecusaItens()
{
    MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), mtInformation, mbOK);
    // Raises, so the runner drops the job, and the invoices after this one are not printed either.
    Abort();
}

void TEdicaoNotaSaida::AbreParametrosEFrete()
{
    m.Q_Parametros.Close();
    m.Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(EmpresaAtual());
    m.Q_Parametros.Open();
    m.Q_Frete.Close();
    m.Q_Frete.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    // The freight type comes from the item query, so AbreItens has to have run for this invoice.
    m.Q_Frete.ParamByName(QStringLiteral("TIPO_FRETE")).AsFloat(NumeroCampo(m.Q_Item_Nota, QStringLiteral("tipo_frete")));
    m.Q_Frete.Open();
}

QString TEdicaoNotaSaida::ValorFrete() const
{
    // The freight is hidden only when both tests hold: with the parameter at 0, type 2 prints
    // "0,00", while type 1 prints the invoice's value.
    if (NumeroCampo(m.Q_Parametros, QStringLiteral("imprime_frete_nota")) == 0 &&
        NumeroCampo(m.Q_Frete, QStringLiteral("tipo_frete")) != 1)
        return QStringLiteral("0,00");
    return Valor2(Valor("frete"));
}

void TEdicaoNotaSaida::TotaisImpostos(const TLayoutTotais& l)
{
    const QString zero = QStringLiteral("0,00");
    Imp(l.linha1, l.colunas[0], Valor2(Valor("BASE_ICMS")));
    Imp(l.linha1, l.colunas[1], Valor2(Valor("IMPOSTO_ICMS")));
    Imp(l.linha1, l.colunas[2], l.valoresSubstituicao ? Valor2(Valor("BASE_ICMS_SUBSTITUICAO")) : zero);
    Imp(l.linha1, l.colunas[3], l.valoresSubstituicao ? Valor2(Valor("IMPOSTO_ICMS_SUBSTITUICAO")) : zero);
    Imp(l.linha1, l.colunas[4], Valor2(Valor("total_produtos")));
    // ValorFrete reads the queries opened by AbreParametrosEFrete, which therefore goes before
    // this block.
    Imp(l.linha2, l.colunas[0], ValorFrete());
    Imp(l.linha2, l.colunas[1], zero);
    Imp(l.linha2, l.colunas[2], Valor2(Valor("despesas_acessorias")));
    Imp(l.linha2, l.colunas[3], Valor2(Valor("VALOR_TOTAL_IPI")));
    Imp(l.linha2, l.colunas[4], Valor2(Valor("valor_total")));
}

void TEdicaoNotaSaida::Transportadora(const TLayoutTransporte& l)
{
    auto imp = [this](TPosicao p, const char* campo) {
        if (p.Usada()) Imp(p.linha, p.coluna, Texto(campo));
    };
    imp(l.nome, "razao_social_transportadora");
    imp(l.tipoFrete, "tipo_frete");
    // Printed apart from the other fields because the plate has a font of its own.
    if (l.placa.Usada()) ImpF(l.placa.linha, l.placa.coluna, Texto("PLACA_VEICULO"), l.fontePlaca);
    imp(l.cnpj, "cgc_transportadora");
    imp(l.endereco, "endereco_transportadora");
    imp(l.cidade, "cidade_transportadora");
    imp(l.uf, "uf_transportadora");
    imp(l.inscricao, "inscricao_estadual_transp");
}

void TEdicaoNotaSaida::RenumeraEConfereLimite(int limite, int linhasExtras)
{
    // Has to be settled before AreaItens, which decides by it whether to print the rate.
    AvaliaSuframa();
    RenumeraTitulos();
    LimiteItensAntesDeGravar(limite, linhasExtras);
}

void TEdicaoNotaSaida::SuframaOuAreaInferior(TPosicao suframa, const TLayoutAreaInferior& l)
{
    if (SuframaValido()) {
        if (!Nulo("SUFRAMA")) Imp(suframa.linha, suframa.coluna, QStringLiteral("CADASTRO SUFRAMA Nº ") + Texto("SUFRAMA"));
    } else {
        AreaInferior(l);
    }
    // Printed in both cases; ListaNcm leaves at once when the layout gives it no line.
    ListaNcm(l);
}

void TEdicaoNotaSaida::TotaisTransporteEPedido(const TLayoutTotais& totais, const TLayoutTransporte& transporte,
                                               const TLayoutVolumes& volumes, TPosicao pedido)
{
    // Goes first, since the totals take the freight from the queries it opens.
    AbreParametrosEFrete();
    TotaisImpostos(totais);
    Transportadora(transporte);
    Volumes(volumes);
    Imp(pedido.linha, pedido.coluna, QStringLiteral("Pedido No. - ") + Texto("NUMERO_PEDIDO"));
}

void TEdicaoNotaSaida::Volumes(const TLayoutVolumes& l)
{
    // Zero volumes leave the place blank instead of printing a 0.
    if (l.quantidade.Usada() && Valor("quantidade_volumes") != 0)
        Imp(l.quantidade.linha, l.quantidade.coluna, Texto("quantidade_volumes"));
    if (l.especie.Usada()) Imp(l.especie.linha, l.especie.coluna, Texto("especie_volumes"));
    if (l.marca.Usada()) Imp(l.marca.linha, l.marca.coluna, Texto("marca"));
    auto peso = [&](const char* campo) {
        const QString t = FormatFloat(l.formatoPeso, Valor(campo));
        // A width of 0 prints the weight as formatted, starting at the column; any larger width
        // pads it on the left so that figures end in line.
        return l.larguraPeso > 0 ? AlinhaDireita(t, l.larguraPeso) : t;
    };
    if (l.bruto.Usada()) Imp(l.bruto.linha, l.bruto.coluna, peso("peso_bruto"));
    if (l.liquido.Usada()) Imp(l.liquido.linha, l.liquido.coluna, peso("peso_liquido"));
}

void TEdicaoNotaSaida::AreaInferior(const TLayoutAreaInferior& l)
{
    // The module's own print statement gives a null UF for customers with UF 'EX', so neither
    // block is printed for them.
    if (suframa_ || Texto("UF_CLIENTE").trimmed().isEmpty()) return;
    // A heading line of 0 switches a block off. Q_Parametros has to be open by now, because
    // PERCENTUAL_BASE decides on the summary.
    if (l.linhaCabecalhoResumo > 0 && NumeroCampo(m.Q_Parametros, QStringLiteral("PERCENTUAL_BASE")) == 0) ResumoIcms(l);
    if (l.linhaCabecalhoPauta > 0) PautaFiscal(l);
}

void TEdicaoNotaSaida::ResumoIcms(const TLayoutAreaInferior& l)
{
    TQuery& q = m.Q_Resumo;
    q.Close();
    q.ParamByName(QStringLiteral("Sequencial_nota_saida")).AsFloat(Valor("sequencial_nota_saida"));
    q.Open();
    const QString fmt = QStringLiteral("#,###,##0.00");
    int r = l.linhaCabecalhoResumo;
    for (q.First(); !q.Eof(); q.Next()) {
        // Printed from inside the loop, so an invoice without summary rows gets no heading.
        if (l.tituloResumo)
            Imp(l.linhaCabecalhoResumo, l.colunaCabecalhoResumo,
                QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
        // The first row goes below the heading line, which stays free even when the layout asks
        // for no title.
        ++r;
        Imp(r, l.colunasResumo[0], AlinhaDireita(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7));
        Imp(r, l.colunasResumo[1], AlinhaDireita(FormatFloat(fmt, q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat()), 12));
        Imp(r, l.colunasResumo[2], AlinhaEsquerda(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), l.larguraObservacaoResumo));
        Imp(r, l.colunasResumo[3], AlinhaDireita(FormatFloat(fmt, q.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat()), 12));
        Imp(r, l.colunasResumo[4], FormatFloat(QStringLiteral("##0.00"), q.FieldByName(QStringLiteral("Aliquota")).AsFloat()));
    }
}

void TEdicaoNotaSaida::PautaFiscal(const TLayoutAreaInferior& l)
{
    TQuery tabela(kDataBase);
    tabela.Name(QStringLiteral("Q_TabelaPauta"));
    tabela.SQL.Add(QStringLiteral("SELECT /*PRG#%1*/ C.tabela_pauta  ").arg(etiquetaConsultas));
    tabela.SQL.Add(QStringLiteral("  FROM norva.config_norva C"));
    tabela.Open();
    // Without a configuration row the table key is null, and the price query is run with that
    // null.
    const Variant pauta = tabela.IsEmpty() ? Variant() : tabela.FieldByName(QStringLiteral("tabela_pauta")).Value();
    TQuery& itens = m.Q_Item_Nota;
    TQuery& preco = m.Q_VerificaPauta;
    constexpr int kMaximoPauta = 12;
    const int inicio = l.linhaCabecalhoPauta;
    // A final line given by the layout wins over the line count. With the heading on 50 and 4
    // lines, fim is 54 and products go on 51 to 54.
    const int fim = l.linhaFinalPauta > 0 ? l.linhaFinalPauta : inicio + l.linhasPauta;
    const int retorno = l.linhaRetornoPauta > 0 ? l.linhaRetornoPauta : inicio;
    int r = inicio, conta = 0, coluna = l.colunaPauta, colunaPreco = l.colunaPrecoPauta;
    bool titulo = false;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Walks the item query again from its first row, so it has to be open for this invoice and
        // no other block may be in the middle of it.
        if (itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) continue;
        preco.Close();
        preco.ParamByName(QStringLiteral("Sequencial_Produto")).Value(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
        preco.ParamByName(QStringLiteral("Sequencial_Tabela_Preco")).Value(pauta);
        preco.Open();
        if (preco.IsEmpty()) continue;
        const double valorPauta = preco.FieldByName(QStringLiteral("PRECO")).AsFloat();
        // Only a product sold below its list price is shown: listed at 10,00 it appears when sold
        // at 9,50, but not at 10,00.
        if (valorPauta <= itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat()) continue;
        ++conta;
        // Products past the twelfth are left out, as are those for which no line is free.
        if (r >= fim || conta > kMaximoPauta) continue;
        // The column heading is repeated whenever a block starts on inicio, the title above it
        // only once. A linhaRetornoPauta other than inicio therefore starts the next block without
        // a heading.
        if (r == inicio) {
            if (!titulo) Imp(inicio - 1, l.colunaPauta, QStringLiteral("Pauta Fiscal:"));
            titulo = true;
            Imp(inicio, coluna, QStringLiteral("Produto   Valor Pauta"));
        }
        ++r;
        Imp(r, coluna,
            AlinhaDireita(FormatFloat(QStringLiteral("#######"), itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat()), 7));
        Imp(r, colunaPreco, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), valorPauta), 12));
        // After the last line, printing returns to the top, shifted right by deslocPauta: in the
        // example, the fifth product starts the second block.
        if (r + 1 > fim) {
            r = retorno;
            coluna += l.deslocPauta;
            colunaPreco += l.deslocPauta;
        }
    }
}

void TEdicaoNotaSaida::ListaNcm(const TLayoutAreaInferior& l)
{
    if (l.linhaNcm <= 0) return;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ClassificacaoNota"));
    // DISTINCT lists a classification once, however many items of the invoice share it.
    q.SQL.Add(QStringLiteral(" SELECT /*PRG#%1*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ").arg(etiquetaConsultas));
    for (const char* s : {"        CF.CODIGO_NCM Classificacao_Fiscal ",
                          "   FROM Norva_Fis.Classificacao_Fiscal CF, ",
                          "        NORVA_VEN.PRODUTO P, ",
                          "        NORVA_VEN.ITEM_SAIDA_PRODUTO NS ",
                          "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal ",
                          "    AND P.Sequencial_Produto                = NS.Sequencial_Produto ",
                          "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "})
        q.SQL.Add(QString::fromLatin1(s));
    q.ParamByName(QStringLiteral("SEQ_NOTA")).AsFloat(Valor("sequencial_nota_saida"));
    q.Open();
    int k = 0;
    // A maximoNcm of 0 or less means no limit.
    for (q.First(); !q.Eof() && (l.maximoNcm <= 0 || k < l.maximoNcm); q.Next(), ++k) {
        // Fills the grid row by row: with 3 per line, the fifth entry (k = 4) goes one line down,
        // into the second column. ncmPorLinha has to be above 0, and colunasNcm needs that many
        // columns.
        const int r = l.linhaNcm + k / l.ncmPorLinha, c = l.colunasNcm[k % l.ncmPorLinha];
        const QString t = q.FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + QLatin1Char('-') +
                          q.FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString();
        if (l.fonteNcm.Empty())
            Imp(r, c, t);
        else
            ImpF(r, c, t, l.fonteNcm);
    }
}

QString TEdicaoNotaSaida::NomeMotorista()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_MotoristaRomaneio"));
    q.SQL.Add(QStringLiteral(" SELECT /*PRG#%1*/ R.SEQUENCIAL_ROMANEIO, ").arg(etiquetaConsultas));
    for (const char* s : {"        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA ",
                          "   FROM NORVA_VEN.ROMANEIO R, ",
                          "        NORVA_RH.FUNCIONARIO F",
                          "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
                          "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "})
        q.SQL.Add(QString::fromLatin1(s));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(Valor("SEQUENCIAL_ROMANEIO"));
    q.Open();
    // No row, as for a romaneio without a driver, gives an empty text, which ImprimeMotorista
    // takes as nothing to print.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME_MOTORISTA")).AsString();
}

QString TEdicaoNotaSaida::TextoProdutor(bool junta) const
{
    // The company's data come from Q_Nota_Fiscal and not from the print query, so that query has
    // to be open as well.
    const TQuery& nf = m.Q_Nota_Fiscal;
    return TextoProdutor(TextoCampo(nf, QStringLiteral("SIF")), NumeroCampo(nf, QStringLiteral("CODIGO_EMPRESA")),
                         TextoCampo(nf, QStringLiteral("RAZAO_SOCIAL_EMPRESA")), junta);
}

QString TEdicaoNotaSaida::ClausulaFreteCif() const { return ClausulaFreteCif(Valor("FRETE")); }

void TEdicaoNotaSaida::ObservacoesEClausulaFrete(int colunaFrete, int linhaLivreAbaixoDe)
{
    Observacoes();
    // Leaves a free line when the body is short: with a threshold of 20, 19 counted lines get one
    // and 20 do not. The free line itself is not counted.
    if (contaItens < linhaLivreAbaixoDe) ++linha;
    if (Valor("FRETE") > 0) {
        ++contaItens;
        Imp(linha, colunaFrete, ClausulaFreteCif());
    }
}

void TEdicaoNotaSaida::ImprimeProdutorEmFatias(TPosicao p)
{
    const QString texto = TextoProdutor();
    int r = p.linha;
    for (int i = 0; i < 3; ++i) {
        // Three slices of 48: a text of 100 characters prints as 48, 48 and 4, and whatever lies
        // past 144 is cut.
        const QString fatia = texto.mid(i * 48, 48);
        if (!fatia.isEmpty()) Imp(r++, p.coluna, fatia);
    }
}

void TEdicaoNotaSaida::ImprimeMotorista(TPosicao p, int largura)
{
    const QString motorista = NomeMotorista();
    // The width includes the label of 11 characters, so a largura of 30 leaves 19 for the name.
    if (!motorista.isEmpty()) Imp(p.linha, p.coluna, (QStringLiteral("Motorista: ") + motorista).left(largura));
}

// ---------------------------------------------------------------- text routines

void TEdicaoNotaSaida::ImprimeObservacoes(const QString& texto)
{
    // A width of 0 turns the remarks off; ContaLinhasItens skips them under the same condition.
    if (rotinas_.larguraObservacao <= 0) return;
    const QString t = JuntaLinhas(texto);
    for (int i = 0; i < 3; ++i) {
        const QString fatia = t.mid(i * rotinas_.larguraObservacao, rotinas_.larguraObservacao);
        if (fatia.isEmpty()) continue;
        if (rotinas_.fonteObservacao.Empty())
            Imp(linha, rotinas_.colunaObservacao, fatia);
        else
            ImpF(linha, rotinas_.colunaObservacao, fatia, rotinas_.fonteObservacao);
        // Both move together for each printed slice, so the position and the count of used lines
        // stay in step.
        ++linha;
        ++contaItens;
    }
}

void TEdicaoNotaSaida::ImprimeTextoLinhas(const QString& texto)
{
    // linha and contaItens go by reference, so the caller goes on from the last line printed.
    ImprimeTextoLinhas(rd, linha, contaItens, rotinas_.colunaTextoLinhas, texto);
}

void TEdicaoNotaSaida::ImprimeTextoLinhas(TRDprint& impressora, int& lin, int& conta, int c, const QString& texto)
{
    // A text without carriage returns stays on the current line and leaves lin and conta as they
    // were.
    if (!texto.contains(QLatin1Char('\r'))) {
        impressora.Imp(lin, c, ConverteTextoASCII(texto));
        return;
    }
    // Line feeds are removed before the split, so a "\r\n" pair makes one break and not two.
    const QStringList linhas = SubstituiTexto(ConverteTextoASCII(texto), QStringLiteral("\n"), QString()).split(QLatin1Char('\r'));
    for (int i = 0; i < linhas.size(); ++i) {
        // The first line uses the current position: three lines starting at 30 print on 30, 31 and
        // 32, and conta grows by 2. A carriage return at the end of the text adds an empty line
        // that counts too.
        if (i > 0) {
            ++lin;
            ++conta;
        }
        impressora.Imp(lin, c, linhas[i]);
    }
}
