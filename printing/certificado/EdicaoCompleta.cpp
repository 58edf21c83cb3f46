/*
 * Provides the steps that fill the pre-printed certificates and guide: naming the parties,
 * printing products, closing a page and placing the remarks. Remetentes has to run before a
 * closing block, which prints the names it stores, and ImprimeProduto gathers the page sums that
 * the block shows. ConstroiObservacao has to run before GatilhoObservacao and PreencheFim, which
 * consume its buffer line by line. All of them share the line cursor L, counted from the first
 * product line F.
 */
#include "printing/certificado/EdicaoCompleta.h"
#include "platform/core/Clock.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// Both the width of a remark line and the number of leading asterisks, so the asterisks fill
// exactly one line and "Obs:" starts the next.
constexpr int kLarguraObservacaoCompleta = 126;
const QString kAbreOrdem = QStringLiteral("SELECT * FROM ( ");
const QString kFechaOrdem = QStringLiteral(" ) ORDER BY PRODUTO");
} // namespace

// The inner statement must return a column named PRODUTO for the outer one to sort by.
void OrdenaRelatorioPorProduto(TQuery& q)
{
    q.Close();
    const QString texto = q.SQL.Text();
    // Wrapped once: a later print of the same form keeps the order without nesting the
    // statement once more each time.
    if (!(texto.startsWith(kAbreOrdem) && texto.trimmed().endsWith(kFechaOrdem.trimmed()))) q.SQL.Text(kAbreOrdem + texto + kFechaOrdem);
    q.Open();
}

QString TImpressaoCompleta::Observacao() const { return AparaTextoCertificado(f.Memo1->Lines().Text()); }

void TImpressaoCompleta::Remetentes()
{
    TQuery& q = f.Q_Relatorio;
    q.First();
    consignatario = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    const QString primeiroRemetente = q.FieldByName(QStringLiteral("REMETENTE")).AsString();
    const QString cidade = CidadeFenwulo();
    // An empty plant town is ruled out first; otherwise an invoice with an empty REMETENTE would
    // match it and print the plant's company.
    if (!cidade.isEmpty() && primeiroRemetente == cidade) {
        auto e = Consulta(QStringLiteral("Select Razao_Social\n  from norva_fis.empresa\n where codigo_empresa = 3"));
        remetente = e->FieldByName(QStringLiteral("Razao_Social")).AsString();
        embarcador = FirmaFenwulo();
    } else {
        remetente = primeiroRemetente;
        embarcador = q.FieldByName(QStringLiteral("EMBARCADOR")).AsString();
    }
}

// Prints on line L but moves neither L nor the query, which is left to the caller.
void TImpressaoCompleta::ImprimeProduto(int descricao, int peso, int quantidade, int larguraQuantidade, int natureza)
{
    TQuery& q = f.Q_Relatorio;
    const double p = q.FieldByName(QStringLiteral("PESO")).AsFloat();
    const double n = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    f.RDprint1.ImpF(L, descricao, q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), comp17, clNone);
    f.RDprint1.ImpF(L, peso, TValoresBlocoCertificado::FormataPeso(p), comp17, clNone);
    f.RDprint1.ImpF(L, quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), n), larguraQuantidade), comp17, clNone);
    f.RDprint1.ImpF(L, natureza, q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString(), comp17, clNone);
    somaQuantidade += n;
    somaPeso += p;
}

// Only a null notas falls back to the NOTAS column; an empty text prints as empty. The lines are
// fixed places on the form, so L is neither used nor changed.
void TImpressaoCompleta::RodapeCertificado(const QString* notas)
{
    const TValoresBlocoCertificado v(f);
    const TDateTime hoje = ::Date();
    auto imp = [&](int linha, int coluna, const QString& texto, TFonte fonte = comp17) { f.RDprint1.ImpF(linha, coluna, texto, fonte, clNone); };
    imp(24, 22, notas ? *notas : v.Coluna("NOTAS"));
    imp(24, 52, v.Serie());
    imp(24, 76, TValoresBlocoCertificado::FormataPeso(somaPeso));
    imp(24, 97, TValoresBlocoCertificado::FormataQuantidade(somaQuantidade));
    imp(24, 116, v.Temperatura());
    imp(26, 86, remetente);
    imp(27, 86, consignatario);
    imp(28, 86, embarcador);
    imp(29, 29, v.Meio() + QStringLiteral(" - ") + f.edPlaca->Text());
    imp(29, 86, v.Coluna("DESTINO"));
    imp(30, 30, v.HoraLacre());
    imp(30, 86, v.Lacre());
    imp(31, 61, v.Vias());
    imp(34, 76, TValoresBlocoCertificado::Dia(hoje), normal);
    imp(34, 86, NomeMes(DecompoeDataHora(hoje).Mes), normal);
    imp(34, 126, TValoresBlocoCertificado::Ano(hoje, true), normal);
}

void TImpressaoCompleta::RodapeGuia()
{
    const TValoresBlocoCertificado v(f);
    const TDateTime hoje = ::Date();
    auto imp = [&](int linha, int coluna, const QString& texto, TFonte fonte = comp17) { f.RDprint1.ImpF(linha, coluna, texto, fonte, clNone); };
    const QString origem = v.Coluna("ESTABELECIMENTO_ORIGEM");
    imp(27, 18, v.Coluna("NOTAS"));
    imp(27, 58, v.Serie());
    imp(27, 76, TValoresBlocoCertificado::FormataPeso(somaPeso));
    imp(27, 96, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), somaQuantidade), 9));
    imp(27, 122, v.Temperatura());
    imp(29, 28, v.Coluna("PONTO_EMBARQUE"));
    imp(29, 84, remetente);
    imp(31, 28, QStringLiteral("CARIMBO OFICIAL"));
    imp(31, 84, consignatario);
    imp(32, 35, origem.isEmpty() ? QStringLiteral("S.I.F ") + v.Coluna("SIF") : origem);
    imp(32, 86, embarcador);
    imp(34, 33, v.Meio());
    imp(34, 84, v.Coluna("DESTINO"));
    imp(35, 35, v.HoraLacre());
    imp(35, 84, v.Lacre() + QStringLiteral(" / S.I.F ") + v.Coluna("SIF"));
    imp(37, 74, v.Vias());
    imp(39, 72, v.Coluna("CIDADE"));
    imp(39, 98, TValoresBlocoCertificado::Dia(hoje), normal);
    imp(39, 110, NomeMes(DecompoeDataHora(hoje).Mes), normal);
    imp(39, 128, TValoresBlocoCertificado::Ano(hoje), normal);
}

void TImpressaoCompleta::QuebraCertificado(int linhaContinua)
{
    // Has to come before the sums are cleared, as it prints them. The notice below also precedes
    // Novapagina, so that it lands on the page being closed.
    RodapeCertificado();
    L = F;
    f.RDprint1.ImpF(linhaContinua, 124, QStringLiteral("CONTINUA..."), comp17, clNone);
    f.RDprint1.Novapagina();
    somaPeso = somaQuantidade = 0;
}

void TImpressaoCompleta::ConstroiObservacao()
{
    const QString obs = Observacao();
    buffer = RepeteTexto(QStringLiteral("*"), kLarguraObservacaoCompleta) + QStringLiteral("Obs:") + obs;
    const int n = int(buffer.size());
    // Rounds up and counts the asterisk line: remarks of 200 characters make 126 + 4 + 200 = 330,
    // two full lines and 78 characters, so 3. Without remarks it is 0, which keeps
    // GatilhoObservacao from firing although the buffer is not empty.
    linhasBuffer = obs.isEmpty() ? 0 : n / kLarguraObservacaoCompleta + (n % kLarguraObservacaoCompleta ? 1 : 0);
}

void TImpressaoCompleta::ImprimeLinhaObservacao(int coluna)
{
    // The last slice is filled up with X, 48 of them after those 78 characters. An empty buffer
    // gives a whole line of X, which PreencheFim uses for the lines left over.
    if (buffer.size() < kLarguraObservacaoCompleta) buffer += RepeteCaractere(QLatin1Char('X'), kLarguraObservacaoCompleta - int(buffer.size()));
    f.RDprint1.ImpF(L, coluna, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(AparaTextoCertificado(buffer.left(kLarguraObservacaoCompleta))),
                    comp17, clNone);
    buffer.remove(0, kLarguraObservacaoCompleta);
    ++L;
}

void TImpressaoCompleta::GatilhoObservacao(int area, int coluna)
{
    // The test is for equality, so it must be made after every line: with an area of 12 and 3
    // buffer lines it holds only at L - F 9. Printing empties the buffer, hence the rebuild for a
    // later page.
    if (linhasBuffer > 0 && area - linhasBuffer == L - F) {
        while (buffer.size() > 1) ImprimeLinhaObservacao(coluna);
        ConstroiObservacao();
    }
}

void TImpressaoCompleta::PreencheFim(int area, int coluna)
{
    // A full page needs no filling, and a page with no line yet is left alone. Without remarks, a
    // single line of asterisks closes the list and the rest of the area stays empty.
    if (!(L - F < area && L != F)) return;
    const bool semObservacao = Observacao().isEmpty();
    if (semObservacao) {
        f.RDprint1.ImpF(L, coluna, RepeteCaractere(QLatin1Char('*'), kLarguraObservacaoCompleta), comp17, clNone);
        ++L;
    }
    while (!semObservacao && L - F < area) ImprimeLinhaObservacao(coluna);
}
