// The Ulmatro service invoice: 64 lines of 165 columns, printed from the caller's own
// three datasets on the caller's printer, one job for the run and a page head repeated
// on every page of a long invoice. Printed invoices (not previews) have their electronic
// document set to 'A' once the job was closed, in one transaction of their own.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

// Prints service invoices from three datasets and marks the electronic document of each one as it
// goes. The entry function checks the printer, ConjuntosUlmatro finds the datasets, and Executa
// walks Nota, printing one invoice per row; Itens and Impostos are reopened for each invoice by
// its sequential number. The printing steps share the row counter linha_, and the head routine
// acts once that counter has passed the item area. The names set here are the ones
// ConjuntosUlmatro looks up in an object of another type.
TFonteNotaServico::TFonteNotaServico(TComponent* owner) : TComponent(owner)
{
    Nota.Name(QStringLiteral("Nota"));
    Itens.Name(QStringLiteral("Itens"));
    Impostos.Name(QStringLiteral("Impostos"));
}

namespace {

// The three datasets of the caller's object: its members, or its children of those names.
struct TConjuntosUlmatro {
    TQuery& nota;
    TQuery& itens;
    TQuery& impostos;
};

// An object of the dedicated type gives its members directly. Any other component must hold three
// queries with the expected names, and one missing stops the run before the print job opens. The
// result holds references, so the source object must outlive it.
TConjuntosUlmatro ConjuntosUlmatro(TComponent* fonte)
{
    if (!fonte) throw Exception(QStringLiteral("Nota de serviço: os dados da nota não foram informados."));
    if (auto* f = dynamic_cast<TFonteNotaServico*>(fonte)) return {f->Nota, f->Itens, f->Impostos};
    auto* nota = fonte->Find<TQuery>(QStringLiteral("Nota"));
    auto* itens = fonte->Find<TQuery>(QStringLiteral("Itens"));
    auto* impostos = fonte->Find<TQuery>(QStringLiteral("Impostos"));
    if (!nota || !itens || !impostos)
        throw Exception(QStringLiteral("Nota de serviço: os dados da nota (Nota, Itens, Impostos) não foram informados."));
    return {*nota, *itens, *impostos};
}

class TNotaServicoUlmatro {
public:
    TNotaServicoUlmatro(TConjuntosUlmatro d, TRDprint& rd) : d_(d), rd_(rd) {}

    void Executa()
    {
        rd_.TamanhoQteLinhas = 64;
        rd_.TamanhoQteColunas = 165;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        // Each printed invoice's electronic document is marked as it is printed, in a
        // preview too, in the caller's transaction when there is one; otherwise the marks
        // are committed when the job ends, whether the preview printed it or not.
        TOwnTransaction tx(d_.nota.Database());
        // Opened outside the try block, so the handler below deals only with failures after this
        // point: it aborts a job that is open and rethrows, and Commit is not reached.
        rd_.Abrir();
        try {
            rd_.Setup();
            d_.nota.Close();
            d_.nota.Open();
            d_.nota.First();
            while (!d_.nota.Eof()) {
                ImprimeNota();
                MarcaImpressa(NumeroCampo(d_.nota, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
                d_.nota.Next();
                // Breaks only between invoices, so the last one is not followed by an empty page.
                if (!d_.nota.Eof()) rd_.Novapagina();
            }
            d_.nota.Close();
            rd_.Fechar();
        } catch (...) {
            if (rd_.Aberto()) rd_.Abortar();
            throw;
        }
        tx.Commit();
    }

private:
    QString Texto(const char* campo) const { return TextoCampo(d_.nota, QString::fromLatin1(campo)); }

    // Does nothing while the row is 45 or less. Past that it prints the head and puts the row back
    // to 22, so a page takes item rows 22 to 45, 24 in all. The page break is skipped for the
    // first head of an invoice, which already starts on a fresh page.
    void ImprimeCabecalhoNota()
    {
        if (linha_ <= 45) return;
        if (!d_.nota.Eof() && cabecalho_) rd_.Novapagina();
        rd_.Imp(13, 2, AlinhaEsquerda(Texto("DESCRICAO_NATUREZA_OPERACAO"), 30));
        rd_.Imp(13, 42, Texto("CODIGO_NATUREZA_OPERACAO"));
        const TField* emissao = d_.nota.FindField(QStringLiteral("DATA_EMISSAO"));
        rd_.Imp(13, 60, emissao && !emissao->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissao->AsDateTime()) : QString());
        rd_.ImpF(13, 140, Texto("NOTA_SAIDA"), comp17);
        rd_.Imp(16, 13, Texto("NOME_CLIENTE"));
        rd_.Imp(17, 13, Texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 100, Texto("CIDADE_CLIENTE"));
        rd_.Imp(17, 150, Texto("UF_CLIENTE"));
        rd_.Imp(18, 13, TEdicaoNotaSaida::DocumentoPessoa(Texto("CNPJ_CLIENTE"), Texto("TIPO_PESSOA"), false));
        rd_.Imp(18, 75, Texto("INSCRICAO_ESTADUAL_CLIENTE"));
        linha_ = 22;
    }

    void ImprimeNota()
    {
        cabecalho_ = false;
        // Any row above 45 forces the head, and with cabecalho_ false it prints on the current
        // page. The flag is set right after, so later heads of this invoice break the page first.
        linha_ = 55;
        ImprimeCabecalhoNota();
        cabecalho_ = true;
        const double seq = NumeroCampo(d_.nota, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        Itens(seq);
        if (linha_ < 47) linha_ = 47;
        const TField* corpo = d_.nota.FindField(QStringLiteral("OBSERVACOES_CORPO"));
        if (corpo && !corpo->IsNull()) {
            const QString texto = corpo->AsString().left(420);
            int conta = 0;
            for (int i = 0; i < 3; ++i) {
                // The text is cut to 420 characters, three slices of 140. With 200 characters the
                // slices are 140 and 60, and the empty third neither prints nor moves the row.
                const QString fatia = texto.mid(i * 140, 140);
                if (fatia.isEmpty()) continue;
                // Each slice on a row of its own, below the lines of the one before.
                if (i > 0) ++linha_;
                TEdicaoNotaSaida::ImprimeTextoLinhas(rd_, linha_, conta, 2, fatia);
            }
        }
        if (linha_ < 54) linha_ = 54;
        Impostos(seq);
        rd_.Imp(linha_, 150, AlinhaDireita(TEdicaoNotaSaida::Valor2(NumeroCampo(d_.nota, QStringLiteral("VALOR_TOTAL"))), 10));
    }

    void Itens(double seq)
    {
        TQuery& q = d_.itens;
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(seq);
        q.Open();
        linha_ = 22;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString descricao = JuntaLinhas(ConverteTextoASCII(TextoCampo(q, QStringLiteral("DESCRICAO"))));
            rd_.Imp(linha_, 1, AlinhaDireita(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 7));
            const double quantidade = NumeroCampo(q, QStringLiteral("QUANTIDADE"));
            if (quantidade != 0) rd_.Imp(linha_, 20, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), quantidade), 7));
            rd_.Imp(linha_, 31, descricao.left(84));
            // A description takes at most four rows of 84, or 336 characters; 200 characters take
            // three rows (84, 84 and 32). The head check after each step lets a description run on
            // to a new page.
            for (int i = 1; i < 4 && descricao.size() > i * 84; ++i) {
                ++linha_;
                ImprimeCabecalhoNota();
                rd_.Imp(linha_, 31, descricao.mid(i * 84, 84));
            }
            // The row is now that of the last description line, so the prices can stand below the
            // code and quantity, or on the page after them.
            rd_.Imp(linha_, 124, AlinhaDireita(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
            rd_.Imp(linha_, 150, AlinhaDireita(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("VALOR_TOTAL"))), 10));
            ++linha_;
            ImprimeCabecalhoNota();
        }
        q.Close();
    }

    // Prints one tax row, the one the query stands on after opening, at the row ImprimeNota has
    // set. The invoice total then goes on the same row.
    void Impostos(double seq)
    {
        TQuery& q = d_.impostos;
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(seq);
        q.Open();
        rd_.Imp(linha_, 30, AlinhaDireita(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("BASE_CALCULO"))), 7));
        rd_.Imp(linha_, 48, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), NumeroCampo(q, QStringLiteral("ALIQUOTA"))), 7));
        rd_.Imp(linha_, 79, AlinhaDireita(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("IMPOSTO_DEBITADO"))), 10));
        q.Close();
    }

    // The electronic document of the invoice just printed.
    static void MarcaImpressa(double nota)
    {
        // The subquery goes from the outgoing invoice to its electronic document. An invoice
        // without one matches no row, and the update then changes nothing and raises no error.
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_AtualizaNotaFiscalServico"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
        q.SQL.Add(QStringLiteral(" WHERE ID_NOTA_FISCAL = (SELECT NS.ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA NS"));
        q.SQL.Add(QStringLiteral("                          WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"));
        q.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(nota);
        q.ExecSQL();
    }

    TConjuntosUlmatro d_;
    TRDprint& rd_;
    int linha_ = 0;
    bool cabecalho_ = false;
};

} // namespace

void ImpressaoNotaSaidaAvulsaServicoUlmatro(TComponent* fonte, TRDprint* impressora)
{
    if (!impressora) throw Exception(QStringLiteral("Nota de serviço: a impressora não foi informada."));
    TNotaServicoUlmatro(ConjuntosUlmatro(fonte), *impressora).Executa();
}
