/*
 * Prints a certificate or guide page by page: products, then remarks, then filler, with the
 * edition's block closing each page. Imprime drives the run and must come first, since it sets the
 * current line and the page's sums that the blocks read. The figures supply columns, widths and
 * the block routine, so editions differ in data and not in flow. A block routine can pass a table
 * of cells to ImprimeTabela, which fetches each text and sets the line the run takes up from.
 */
#include "printing/certificado/EdicaoRodapeProprio.h"
#include "platform/core/Clock.h"
#include "printing/certificado/EdicaoCertificado.h"
#include "printing/certificado/EdicaoComestivel.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"

TImpressaoRodapeProprio::TImpressaoRodapeProprio(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, TFigurasRodapeProprio figuras)
    : f(form), e(std::move(figuras))
{
}

void TImpressaoRodapeProprio::Imp(int linha, int coluna, const QString& texto, TFonte fonte) { f.RDprint1.ImpF(linha, coluna, texto, fonte, clNone); }

void TImpressaoRodapeProprio::QuebraPagina(int linhaContinua, int colunaContinua)
{
    // The block goes first because it reads the sums of the page it closes and may move
    // linhaAtual; only then can 0 be resolved to the line it left. Zeroing the sums earlier would
    // make a certificate print zero totals.
    Bloco();
    if (linhaContinua == 0) linhaContinua = linhaAtual;
    linhaAtual = e.primeiraLinha;
    if (colunaContinua > 0) Imp(linhaContinua, colunaContinua, QStringLiteral("CONTINUA..."));
    f.RDprint1.Novapagina();
    somaQuantidade = somaPeso = 0;
}

void TImpressaoRodapeProprio::Imprime()
{
    if (e.guarda) ComestivelEdicao(f, *e.guarda);
    linhaAtual = e.primeiraLinha;
    somaQuantidade = somaPeso = 0;

    TQuery& q = f.Q_Relatorio;
    q.First();
    consignatario = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    if (e.corteConsignatario > 0) consignatario = consignatario.left(e.corteConsignatario);
    destino = q.FieldByName(QStringLiteral("DESTINO")).AsString();
    while (!q.Eof()) {
        if (Cheia()) QuebraPagina(ultimaLinhaProduto, e.continuaProduto);
        const double peso = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        Imp(linhaAtual, e.descricao, q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        Imp(linhaAtual, e.peso + deslocamento, TValoresBlocoCertificado::FormataPeso(peso));
        Imp(linhaAtual, e.quantidade + deslocamento, TValoresBlocoCertificado::FormataQuantidade(quantidade));
        Imp(linhaAtual, e.natureza + deslocamento, q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString());
        somaQuantidade += quantidade;
        somaPeso += peso;
        ultimaLinhaProduto = linhaAtual;
        ++linhaAtual;
        ProdutoImpressoCertificado(f, consignatario, destino, somaQuantidade, somaPeso);
    }

    const int largura = e.larguraObservacao;
    // Products that fill the page exactly leave the break to the remarks. A guide makes it here to
    // get its mark, because the loop below passes column 0 for a guide.
    if (e.guia && f.Memo1->Lines().Count() >= 1 && Cheia()) QuebraPagina(ultimaLinhaProduto, e.continuaAntesObservacao);
    QString texto = JuntaLinhas(AparaTextoCertificado(f.Memo1->Lines().Text()));
    if (!texto.trimmed().isEmpty()) texto.prepend(QStringLiteral("OBS: "));
    while (!texto.isEmpty()) {
        // A certificate marks a page broken among its remarks, a guide does not.
        if (Cheia()) QuebraPagina(0, e.guia ? 0 : e.continuaObservacao);
        // The "OBS: " prefix counts in the width: at 132 the first slice holds 127 characters of
        // remarks. Cuts ignore word ends, and a last slice of 40 characters gets 92 asterisks.
        QString fatia = texto.left(largura);
        texto.remove(0, largura);
        fatia += RepeteCaractere(QLatin1Char('*'), largura - int(fatia.size()));
        Imp(linhaAtual, e.colunaObservacao, fatia);
        ++linhaAtual;
    }
    // With no products and no remarks the whole page is filled. Cheia tests for equality, so every
    // printed line must advance linhaAtual by exactly one or this loop would run past the page.
    while (!Cheia()) {
        Imp(linhaAtual, e.colunaObservacao, RepeteCaractere(QLatin1Char('*'), largura));
        ++linhaAtual;
    }
    Bloco();
}

QString TImpressaoRodapeProprio::LinhaMarca() const
{
    // The report statement turns a missing MARCA into a single blank, hence the trimmed test.
    const QString marca = f.Q_Relatorio.FieldByName(QStringLiteral("MARCA")).AsString();
    return marca.trimmed().isEmpty() && !e.registro.isEmpty() ? e.registro : marca;
}

QString TImpressaoRodapeProprio::LinhaInspecao() const
{
    const TValoresBlocoCertificado v(f);
    if (v.DadosEmpresa()) return v.Coluna("MARCA") + QStringLiteral(" - S.I.F ") + v.Coluna("SIF");
    return v.Origem();
}

// With company data RODOVIARIO leads in every case; otherwise it only replaces a blank means of
// transport when there is a plate. Means "AVIAO" and plate "X1" give "RODOVIARIO - AVIAO - X1" in
// the first case and "AVIAO - X1" in the second; both blank give "RODOVIARIO" and an empty text.
QString TImpressaoRodapeProprio::LinhaTransporte() const
{
    const TValoresBlocoCertificado v(f);
    const QString meio = f.edMeioTransporte->Text();
    const QString placa = f.edPlaca->Text();
    const QString separador = QStringLiteral(" - ");
    QString r;
    if (v.DadosEmpresa()) {
        r = QStringLiteral("RODOVIARIO");
        if (!meio.trimmed().isEmpty()) r += separador + meio;
        if (!placa.trimmed().isEmpty()) r += separador + placa;
        return r;
    }
    if (!meio.trimmed().isEmpty()) r = meio;
    if (!placa.trimmed().isEmpty()) {
        if (r.isEmpty()) r = QStringLiteral("RODOVIARIO");
        r += separador + placa;
    }
    return r;
}

void TImpressaoRodapeProprio::ImprimeTabela(const TTabelaRodapeProprio& t)
{
    const TValoresBlocoCertificado v(f);
    // Read once, so that day, month and year in one block belong to the same date even around
    // midnight.
    const TDateTime hoje = ::Date();
    const double peso = e.guia ? f.Total_Peso : somaPeso;
    const double quantidade = e.guia ? f.Total_Quantidade : somaQuantidade;
    for (int i = 0; i < kCamposRodapeProprio; ++i) {
        const TCelulaRodapeProprio& c = t.celulas[size_t(i)];
        if (c.linha <= 0) continue;
        QString texto;
        TFonte fonte = comp17;
        switch (TCampoRodapeProprio(i)) {
        case rpNotas: texto = v.Coluna("NOTAS"); break;
        case rpSerie: texto = v.Serie(); break;
        case rpPeso: texto = TValoresBlocoCertificado::FormataPeso(peso); break;
        case rpQuantidade:
            texto = e.guia ? TValoresBlocoCertificado::FormataQuantidade(quantidade)
                           : AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), quantidade), 9);
            break;
        case rpGraus: texto = v.Temperatura(); break;
        case rpPontoEmbarque: texto = v.Coluna("PONTO_EMBARQUE"); break;
        case rpRemetente: texto = v.Coluna("REMETENTE"); break;
        case rpMarca: texto = LinhaMarca(); break;
        case rpConsignatario: texto = v.Consignatario(); break;
        case rpInspecao: texto = LinhaInspecao(); break;
        case rpEmbarcador: texto = v.Coluna("EMBARCADOR"); break;
        case rpTransporte: texto = LinhaTransporte(); break;
        case rpDestino: texto = v.Destino(); break;
        case rpHoraLacre:
            // Skips the whole cell: a zero time sends nothing to the printer, where an empty text
            // would still go through Imp.
            if (f.AdrockDateTimeEdit3->Time().value == 0) continue;
            texto = v.HoraLacre();
            break;
        case rpLacre: texto = v.Lacre(); break;
        case rpVias: texto = v.Vias(); break;
        case rpLugar:
            texto = v.Lugar();
            fonte = normal;
            break;
        case rpDia:
            texto = TValoresBlocoCertificado::Dia(hoje);
            fonte = normal;
            break;
        case rpMes:
            texto = NomeMes(DecompoeDataHora(hoje).Mes);
            fonte = normal;
            break;
        case rpAno:
            texto = TValoresBlocoCertificado::Ano(hoje, true);
            fonte = normal;
            break;
        case kCamposRodapeProprio: break;
        }
        Imp(c.linha, c.coluna, texto, fonte);
    }
    // QuebraPagina uses this line for "CONTINUA..." when its caller passed 0.
    linhaAtual = t.retorno;
}
