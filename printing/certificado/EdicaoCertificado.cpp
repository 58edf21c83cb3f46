#include "printing/certificado/EdicaoCertificado.h"
#include "platform/core/Format.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

TPaginasProdutoCertificado::TPaginasProdutoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, int primeiraLinha, int linhasPagina,
                                                       int deslocamento, TColunasProdutoCertificado colunas, TBlocoCertificado bloco)
    : f(form), F(primeiraLinha), N(linhasPagina), s(deslocamento), L(primeiraLinha), colunas_(colunas), bloco_(bloco)
{
}

void ImprimeTextoCertificado(TRDprint& rd, int linha, int coluna, const QString& texto, TFonte fonte)
{
    if (fonte.Empty()) rd.Imp(linha, coluna, texto, clNone);
    else rd.ImpF(linha, coluna, texto, fonte, clNone);
}

void TPaginasProdutoCertificado::ImprimeProdutos(int colunaContinua)
{
    TQuery& q = f.Q_Relatorio;
    q.First();
    const QString consignatario = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    const QString destino = q.FieldByName(QStringLiteral("DESTINO")).AsString();
    while (!q.Eof()) {
        if (Cheia()) FechaPagina(colunaContinua);
        const double peso = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        QString descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (formato.corteDescricao > 0) descricao = descricao.left(formato.corteDescricao);
        const TFonte fonte = formato.fontePadrao ? TFonte() : TFonte(comp17);
        f.RDprint1.ImpF(L, s + colunas_.descricao, descricao, comp17, clNone);
        ImprimeTextoCertificado(f.RDprint1, L, s + colunas_.peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), peso), formato.larguraPeso), fonte);
        ImprimeTextoCertificado(f.RDprint1, L, s + colunas_.quantidade,
                                AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), quantidade), formato.larguraQuantidade), fonte);
        ImprimeTextoCertificado(f.RDprint1, L, s + colunas_.natureza, q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString(), fonte);
        somaQuantidade += quantidade;
        somaPeso += peso;
        ultimaLinhaProduto = L;
        ++L;
        ProdutoImpressoCertificado(f, consignatario, destino, somaQuantidade, somaPeso);
    }
}

void ProdutoImpressoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const QString& consignatario, const QString& destino,
                                double somaQuantidade, double somaPeso)
{
    f.Q_Relatorio.Next();
    f.Consignatario_Ini = consignatario;
    f.Destino_Ini = destino;
    f.Total_Quantidade = somaQuantidade;
    f.Total_Peso = somaPeso;
    f.VerificaDiversos();
}

void TPaginasProdutoCertificado::FechaPagina(std::optional<int> colunaContinua, TBlocoCertificado bloco)
{
    (f.*(bloco ? bloco : bloco_))();
    L = F;
    if (colunaContinua) {
        if (formato.fontePadrao) f.RDprint1.Imp(ultimaLinhaProduto + 1, s + *colunaContinua, QStringLiteral("CONTINUA..."), clNone);
        else f.RDprint1.ImpF(ultimaLinhaProduto, s + *colunaContinua, QStringLiteral("CONTINUA..."), comp17, clNone);
    }
    f.RDprint1.Novapagina();
    somaQuantidade = 0;
    somaPeso = 0;
}

void TPaginasProdutoCertificado::ImprimeLinha(int coluna, const QString& texto, TFonte fonte)
{
    ImprimeTextoCertificado(f.RDprint1, L, s + coluna, texto, fonte);
    ++L;
}

TEdicaoLinhasCertificado FigurasMetodoCCertificado(int primeiraMetodoC, int deslocamentoMetodoC, int primeiraOutro, int linhasPagina,
                                                   TBlocoCertificado bloco)
{
    const bool metodoC = MetodoCCertificado();
    TEdicaoLinhasCertificado e;
    e.primeiraLinha = metodoC ? primeiraMetodoC : primeiraOutro;
    e.deslocamento = metodoC ? deslocamentoMetodoC : 0;
    e.linhasPagina = linhasPagina;
    e.bloco = bloco;
    return e;
}

void ImprimeEdicaoLinhasCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const TEdicaoLinhasCertificado& e)
{
    TPaginasProdutoCertificado p(form, e.primeiraLinha, e.linhasPagina, e.deslocamento, e.colunas, e.bloco);
    p.formato = e.formato;
    const TFonte padrao = e.formato.fontePadrao ? TFonte() : TFonte(normal);
    const TFonte comprimida = e.formato.fontePadrao ? TFonte() : TFonte(comp17);
    p.ImprimeProdutos(e.continuaProduto);

    // The separator follows the products when remarks follow or the page has room; a page
    // full of products is closed here only when remarks will start the next one.
    if (form.Memo1->Lines().Count() >= 1 || p.L - p.F < p.N) {
        if (p.Cheia()) p.FechaPagina(e.continuaSeparador);
        if (p.L != p.F) p.ImprimeLinha(e.colunaSeparador, RepeteCaractere(QLatin1Char('*'), e.larguraSeparador), padrao);
    }

    // Up to three slices of the remarks, cut from the text as typed (line breaks
    // included), each trimmed and its breaks turned to blanks.
    const QString texto = form.Memo1->Lines().Text();
    const int R = int(AparaTextoCertificado(texto).size());
    const int W = e.larguraObservacao;
    const bool fatias[3] = {R > 1, R > W, R > e.limiteTerceiraObservacao};
    for (int i = 0; i < 3; ++i) {
        if (!fatias[i]) continue;
        if (p.Cheia()) p.FechaPagina(i == 0 ? e.continuaPrimeiraObservacao : e.continuaObservacao, i == 0 ? nullptr : e.blocoFinal);
        p.ImprimeLinha(e.colunaObservacao, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(AparaTextoCertificado(texto.mid(i * W, W))),
                       comprimida);
    }
    p.ImprimeBloco(e.blocoFinal);
}

void ImprimeEdicaoObservacaoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const TEdicaoObservacaoCertificado& e)
{
    constexpr int kLarguraObservacao = 150;
    TPaginasProdutoCertificado p(form, e.primeiraLinha, e.linhasPagina, e.deslocamento, e.colunas, e.bloco);
    p.ImprimeProdutos();
    if (e.fechaAntesDaObservacao && form.Memo1->Lines().Count() >= 1 && p.Cheia()) p.FechaPagina(125);

    QString observacao = JuntaLinhas(AparaTextoCertificado(form.Memo1->Lines().Text()));
    if (!observacao.isEmpty()) observacao.prepend(QStringLiteral("OBS: "));
    while (!observacao.isEmpty()) {
        // Pages closed among remark lines carry the guide's block and no "CONTINUA...".
        if (p.Cheia()) p.FechaPagina(std::nullopt, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoOrquedo);
        QString fatia = observacao.left(kLarguraObservacao);
        observacao.remove(0, kLarguraObservacao);
        fatia += RepeteCaractere(QLatin1Char('*'), kLarguraObservacao - int(fatia.size()));
        p.ImprimeLinha(12, fatia, comp17);
    }
    while (p.L - p.F < p.N) p.ImprimeLinha(12, RepeteCaractere(QLatin1Char('*'), kLarguraObservacao), comp17);
    p.ImprimeBloco();
}
