/*
 * Prints the edible and inedible certificates and guides through one routine, with the differences
 * between editions held as data. ImprimeEdicaoComestivel picks the layout from the invoice's
 * products, refuses remarks that are too long, and only then starts a run, so a refusal comes
 * before the first printed line. The run walks the form's report query once, one product to a
 * line, while a line cursor and two page sums follow the page. Each page ends with a footer whose
 * texts, places and styles are looked up field by field.
 */
#include "printing/certificado/EdicaoComestivel.h"
#include "platform/core/Clock.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <algorithm>

namespace {

constexpr int kLinhaRodape[kCamposRodapeComestivel] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 7, 7};

// L is the next line to print, R the first remark line, n the products printed over all pages, T
// the remark text still to print, W and Q the weight and quantity of the current page. Imprime
// does not reset n, so each printing takes a new object. The form, edition and layout are
// references and must outlive it.
class TRunComestivel {
public:
    TRunComestivel(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const TEdicaoComestivel& e, const TLayoutComestivel& l)
        : f_(f), e_(e), l_(l), F(l.primeiraLinha), B(l.linhasPagina), K(l.larguraObservacao)
    {
    }

    void Imprime()
    {
        L = F;
        TQuery& q = f_.Q_Relatorio;
        q.First();
        consignatario_ = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
        embarcador_ = q.FieldByName(QStringLiteral("EMBARCADOR")).AsString();
        T = Observacao();
        const int r = T.isEmpty() ? 0 : int((T.size() + K - 1) / K);
        R = F + B - r;

        while (!q.Eof()) {
            ++n;
            if (L - F == B) NovaPagina(TOcasiaoRodape::Produto);
            ImprimeProduto();
            // n is not reset at a page break, so this happens on the first page only: in the
            // example, after product 15 the remarks take the last three lines and the page is
            // full.
            if (!T.isEmpty() && n == B - r)
                while (!T.isEmpty()) ImprimeObservacao();
        }
        // With more products than that, T was used up on the first page and is loaded again for
        // the page where the products end. On equality the remarks already stand on that page, and
        // loading them would print them twice.
        if (n != B - r) T = Observacao();
        while (!T.isEmpty() || L - F < B) {
            if (L - F >= B && !T.isEmpty()) NovaPagina(TOcasiaoRodape::Observacao);
            if (L - F < B && L < R) {
                Imp(L, l_.observacao, RepeteCaractere(QLatin1Char('x'), K));
                ++L;
            }
            // Remarks cut by a page break start again at R on the next page. Once T is empty this
            // still moves L with blank lines until the area is full, which ends the loop.
            if (L >= R && L - F < B) ImprimeObservacao();
        }
        Rodape(TOcasiaoRodape::Final);
    }

private:
    QString Observacao() const { return AparaTextoCertificado(f_.Memo1->Lines().Text()); }

    void Imp(int linha, int coluna, const QString& texto, TFonte fonte = comp17) { f_.RDprint1.ImpF(linha, l_.deslocamento + coluna, texto, fonte, clNone); }

    void ImprimeProduto()
    {
        TQuery& q = f_.Q_Relatorio;
        const double peso = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        if (l_.colunaCodigo) Imp(L, *l_.colunaCodigo, q.FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF")).AsString());
        Imp(L, l_.descricao, q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        Imp(L, l_.peso, TValoresBlocoCertificado::FormataPeso(peso));
        Imp(L, l_.quantidade, TValoresBlocoCertificado::FormataQuantidade(quantidade));
        Imp(L, l_.natureza, q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString());
        Q += quantidade;
        W += peso;
        q.Next();
        ++L;
        f_.VerificaDiversos();
    }

    void ImprimeObservacao()
    {
        Imp(L, l_.observacao, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(AparaTextoCertificado(T.left(K))));
        T.remove(0, K);
        ++L;
    }

    // The footer has to print before W and Q are cleared, since it shows the totals of the page
    // being closed. T is kept, so cut remarks go on where they stopped.
    void NovaPagina(TOcasiaoRodape ocasiao)
    {
        Rodape(ocasiao);
        f_.RDprint1.Novapagina();
        L = F;
        W = Q = 0;
    }

    QString Valor(TCampoRodapeComestivel c, const TValoresBlocoCertificado& v, TDateTime hoje) const
    {
        switch (c) {
        case rcNotas: return v.Coluna("NOTAS");
        case rcSerie: return e_.serieUmComoTres && v.Serie() == QStringLiteral("1") ? QStringLiteral("3") : v.Serie();
        case rcPeso: return TValoresBlocoCertificado::FormataPeso(W);
        case rcQuantidade: return TValoresBlocoCertificado::FormataQuantidade(Q);
        case rcGraus: return f_.edGrau1->Text() == QStringLiteral("0") ? QString() : v.Temperatura();
        case rcPontoEmbarque: return v.Coluna("PONTO_EMBARQUE");
        case rcRemetente: return v.Coluna("REMETENTE");
        case rcFirma:
            switch (e_.firma) {
            case TFirmaComestivel::Merovin: return FirmaMerovin();
            case TFirmaComestivel::Ulmatra: return FirmaUlmatra();
            case TFirmaComestivel::Marca: return v.Coluna("MARCA");
            }
            return QString();
        case rcConsignatario: return consignatario_;
        case rcSif: {
            const QString digitado = f_.EdtSif->Text();
            return QStringLiteral("SIF - ") + (e_.leEdtSif && !digitado.trimmed().isEmpty() ? digitado : v.Coluna("SIF"));
        }
        case rcEmbarcador: return embarcador_;
        case rcTransporte: return v.Meio().isEmpty() ? QStringLiteral("ROD: ") + f_.edPlaca->Text() : v.Meio();
        case rcDestino: return v.Coluna("DESTINO");
        case rcHoraLacre:
            // The time value 0 stands for no seal time, so midnight counts as not given.
            if (f_.AdrockDateTimeEdit3->Time().value != 0) return v.HoraLacre();
            return e_.lacreAusenteXXXXXX ? QStringLiteral("XXXXXX") : QString();
        case rcLacre: return v.Lacre();
        case rcVias: return v.Vias();
        case rcLugar: return AlinhaDireita(v.Coluna("PONTO_EMBARQUE"), 30);
        case rcDia: return TValoresBlocoCertificado::Dia(hoje);
        case rcMes: return NomeMes(DecompoeDataHora(hoje).Mes);
        case rcAno: return TValoresBlocoCertificado::Ano(hoje, e_.anoDoisDigitos);
        case kCamposRodapeComestivel: break;
        }
        return QString();
    }

    void Rodape(TOcasiaoRodape ocasiao)
    {
        const TValoresBlocoCertificado v(f_);
        const TDateTime hoje = ::Date();
        for (int i = 0; i < kCamposRodapeComestivel; ++i) {
            const auto c = TCampoRodapeComestivel(i);
            int coluna = l_.colunasRodape[i];
            TFonte fonte = comp17;
            const QString texto = Valor(c, v, hoje);
            for (const TAjusteRodapeComestivel& a : l_.ajustes) {
                // Adjustments apply in list order, and a later match overrides an earlier one, for
                // column and style separately. One without occasions never applies.
                if (a.campo != c || std::find(a.ocasioes.begin(), a.ocasioes.end(), ocasiao) == a.ocasioes.end()) continue;
                // The text differs from the invoice's own series only when Valor replaced it: "1"
                // printed as "3" is adjusted, a series that really is "3" is not.
                if (a.soSerieTres && texto == v.Serie()) continue;
                if (a.coluna) coluna = *a.coluna;
                if (a.fonte) fonte = *a.fonte;
            }
            // The degrees and the seal time leave their place empty rather than print a blank.
            if ((c == rcGraus || c == rcHoraLacre) && texto.isEmpty()) continue;
            Imp(l_.linhasRodape[kLinhaRodape[i]], coluna, texto, fonte);
        }
    }

    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
    const TEdicaoComestivel& e_;
    const TLayoutComestivel& l_;
    const int F, B, K;
    int L = 0, R = 0, n = 0;
    double W = 0, Q = 0;
    QString T;
    QString consignatario_, embarcador_;
};

} // namespace

// NVL turns a product without the flag into 0, which selects the inedible layout. The tag goes
// between SELECT and DISTINCT.
QStringList SqlComestivelEdicao(const QString& tag)
{
    QStringList s;
    s << (tag.isEmpty() ? QStringLiteral("SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ")
                        : QStringLiteral("SELECT %1 DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ").arg(tag))
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA ") << QStringLiteral("     , NORVA_MAT.ITEM_NOTA_SERVICO ITEM ")
      << QStringLiteral("     , NORVA_VEN.PRODUTO PROD") << QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO ")
      << QStringLiteral("   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA");
    return s;
}

int ComestivelEdicao(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const QString& tag)
{
    // By the number alone: the invoices of other companies and series that share it take
    // part in the choice, as the suite's forms have always chosen.
    auto q = Consulta(SqlComestivelEdicao(tag).join(QLatin1Char('\n')), {{"NOTA_SAIDA", Variant(form.NotaEmImpressao.notaSaida)}});
    if (q->IsEmpty()) Recusa(QStringLiteral("Não há produtos para imprimir!"), mtError);
    return q->FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

void RecusaObservacaoLonga(const QString& observacao, int largura, int linhas)
{
    const int limite = largura * linhas;
    // Measures the trimmed text, as the run prints it, so blanks around it do not count. At width
    // 120 and eight lines the limit is 960, and exactly 960 characters still pass.
    if (int(AparaTextoCertificado(observacao).size()) > limite)
        Recusa(QStringLiteral("As observações passam de %1 caracteres e não cabem no documento: reduza o texto para imprimir.").arg(limite), mtError);
}

void ImprimeEdicaoComestivel(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const TEdicaoComestivel& e)
{
    if (e.paginaUlmatra) {
        form.RDprint1.TamanhoQteLPP = Oito;
        form.RDprint1.TamanhoQteLinhas = 48;
    }
    const TLayoutComestivel& l = ComestivelEdicao(form, e.tag) == 1 ? e.comestivel : e.naoComestivel;
    RecusaObservacaoLonga(form.Memo1->Lines().Text(), l.larguraObservacao);
    TRunComestivel(form, e, l).Imprime();
}

// The default member values of TLayoutComestivel are this layout, so changing a default also
// changes this edition.
TLayoutComestivel LayoutCertificadoMerovinComestivel() { return TLayoutComestivel{}; }

TLayoutComestivel LayoutComestivel(int primeiraLinha, int linhasPagina, std::array<int, 4> produto, std::array<int, 8> linhasRodape,
                                   std::array<int, kCamposRodapeComestivel> colunasRodape)
{
    // Shift, remark width, product code column and adjustments keep their defaults unless the
    // caller sets them on the result.
    TLayoutComestivel l;
    l.primeiraLinha = primeiraLinha;
    l.linhasPagina = linhasPagina;
    l.descricao = l.observacao = produto[0];
    l.peso = produto[1];
    l.quantidade = produto[2];
    l.natureza = produto[3];
    l.linhasRodape = linhasRodape;
    l.colunasRodape = colunasRodape;
    return l;
}

TLayoutComestivel LayoutCertificadoMerovinNaoComestivel()
{
    return LayoutComestivel(19, 14, {8, 78, 100, 119}, {34, 36, 38, 40, 42, 45, 47, 49},
                            {30, 60, 78, 100, 120, 37, 106, 37, 106, 49, 106, 36, 106, 49, 106, 95, 62, 101, 115, 150});
}
