// The Kabreno loose-invoice form: 66 lines of 140 columns at six per inch, 17 characters
// per inch. Every invoice under key 0 prints (billed or loose), with its own number when
// the forms are not controlled (controla_formulario 0), else with the batch's running
// number. The body (item rows, their name's further pieces of 50, and each ICMS rule's
// remark below a blank line, condensed) runs from row 21 over continued forms of 14 body
// lines, 13 once a carried-in line opened one; the form changes only for an invoice of
// more than 14 lines to come (rows, and two for a remark over 55 characters, the name's
// pieces added as they print). Each invoice is marked printed right after its last page,
// whatever its situation and in a preview too, each statement standing by itself; the job
// is closed also when a statement fails, the invoices before it kept.
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <tuple>

namespace {

QString SqlCabecalhoKabreno()
{
    QStringList s;
    s << QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.DATA_EMISSAO,")
      << QStringLiteral("       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.FRETE,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,")
      << QStringLiteral("       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.PLACA_VEICULO,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.DESPESAS_ACESSORIAS,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.MARCA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
      << QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,")
      << QStringLiteral("       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,")
      << QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,")
      << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) CGC_CLIENTE,")
      << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,")
      << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,")
      << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,")
      << QStringLiteral("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.FONE) FONE_CLIENTE, CLIENTE.SUFRAMA,")
      << QStringLiteral("       CLIENTE.TIPO_PESSOA, NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, NULL, TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CEP CEP_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
      << QStringLiteral("       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,")
      << TTrabalhoEdicao::ColunasNaturezaIcms()
      << QStringLiteral("       NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO,")
      << QStringLiteral("       NORVA_VEN.TRANSPORTADORA TRANSPORTADORA, NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE")
      << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)");
    return s.join(QLatin1Char('\n'));
}

// The items and, after them, the ICMS rules' remarks (an item's key 0, no code).
QString SqlItensKabreno()
{
    return QStringLiteral("SELECT V.* FROM ( \n"
                          " SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
                          "        I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,\n"
                          "        I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI, I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO,\n"
                          "        I.CODIGO_PRODUTO\n"
                          "   FROM NORVA_MAT.ITEM_NOTA_SERVICO I, NORVA_VEN.PRODUTO P, NORVA_FIS.CLASSIFICACAO_FISCAL C\n"
                          "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
                          "    AND P.CODIGO_PRODUTO(+) = I.CODIGO_PRODUTO\n"
                          "    AND C.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
                          " UNION ALL\n"
                          " SELECT R.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, 0, 0, 0, NULL, NULL FROM (\n") +
           TEdicaoNotaAvulsa::SqlObservacoesIcms(QString(), false) +
           QStringLiteral(") R\n"
                          " ) V \n"
                          "ORDER BY V.CODIGO_PRODUTO NULLS LAST");
}

// The titles in the order of their due dates' text (day first, as the form always sorted them).
QString SqlTitulosKabreno()
{
    return QStringLiteral("SELECT V.* FROM (\n"
                          " SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS, T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,\n"
                          "        DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY'),\n"
                          "               TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')) VENCIMENTO\n"
                          "   FROM NORVA_MAT.NOTA_SAIDA N, NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
                          "        NORVA.CONFIG_NORVA C\n"
                          "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "    AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                          "    AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                          " ) V\n"
                          "ORDER BY V.VENCIMENTO");
}

class TEdicaoKabreno : public TTrabalhoEdicao {
public:
    TEdicaoKabreno(TComponent* owner, TRDprint* impressora) : TTrabalhoEdicao(owner, impressora, QStringLiteral("nota avulsa")) {}

    // One job for the batch, closed also when an invoice fails: what was printed and
    // written before the failure stays.
    void Executa()
    {
        cabecalho_ = NovaConsulta(SqlCabecalhoKabreno());
        cabecalho_->Open();
        rd.FonteTamanhoPadrao = S17cpp;
        rd.TamanhoQteLPP = Seis;
        rd.TamanhoQteLinhas = 66;
        rd.TamanhoQteColunas = 140;
        rd.Abrir();
        try {
            for (cabecalho_->First(); !cabecalho_->Eof();) {
                Nota();
                cabecalho_->Next();
                if (!cabecalho_->Eof()) rd.Novapagina();
            }
        } catch (...) {
            rd.Fechar();
            throw;
        }
        cabecalho_->Close();
        rd.Fechar();
    }

    // The number with its shortest decimal text, its last six digits when longer.
    static QString NumeroKabreno(double numero)
    {
        const QString t = QString::number(numero, 'f', 0);
        return t.size() > 6 ? t.right(6) : t;
    }

private:
    QString Texto(const char* campo) const { return TextoCampo(*cabecalho_, QString::fromLatin1(campo)); }
    double Valor(const char* campo) const { return NumeroCampo(*cabecalho_, QString::fromLatin1(campo)); }

    static bool FormularioLivre() { return LeConfiguracao(QStringLiteral("controla_formulario")).ToString() == QLatin1String("0"); }

    void Nota()
    {
        // Free forms print the invoice's own number; controlled ones the batch's count.
        if (FormularioLivre()) numero_ = Valor("NOTA_SAIDA");
        Cabecalho(false);
        Titulos();
        Corpo();
        Rodape();
        if (FormularioLivre()) {
            ::Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA\nSET SITUACAO = 'I'\nWHERE SEQUENCIAL_NOTA_SAIDA = :1"),
                      {{"1", Valor("SEQUENCIAL_NOTA_SAIDA")}});
        } else {
            ::Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA\nSET SITUACAO = 'I', SERIE = 'U'\nWHERE SEQUENCIAL_NOTA_SAIDA = :1"),
                      {{"1", Valor("SEQUENCIAL_NOTA_SAIDA")}});
            numero_ += 1;
        }
    }

    void Cabecalho(bool seguinte)
    {
        rd.Imp(2, 90, QStringLiteral("X"));
        rd.Imp(3, 124, NumeroKabreno(numero_));
        rd.Imp(7, 2, Texto("DESCRICAO_NATUREZA_OPERACAO").left(seguinte ? 30 : 25));
        rd.Imp(7, 47, Texto("CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(10, 2, Texto("RAZAO_SOCIAL_CLIENTE"));
        rd.Imp(10, 90, TEdicaoNotaDevolucao::MascaraDocumento(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA")));
        rd.Imp(10, 125, Texto("DATA_EMISSAO"));
        rd.Imp(12, 2, Texto("ENDERECO_CLIENTE"));
        rd.Imp(12, 65, Texto("BAIRRO_CLIENTE"));
        rd.Imp(12, 104, Texto("CEP_CLIENTE"));
        rd.Imp(12, 125, Texto("DATA_SAIDA").left(10));
        rd.Imp(14, 2, Texto("CIDADE_CLIENTE"));
        rd.Imp(14, 84, Texto("UF_CLIENTE"));
        rd.Imp(14, 90, Texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd.Imp(14, 126, TimeToStr(Now()));
    }

    // Two titles a line from row 17.
    void Titulos()
    {
        auto q = Consulta(SqlTitulosKabreno(), {{"SEQUENCIAL_NOTA_SAIDA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
        int linha = 17, n = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            if (++n > 2) {
                n = 1;
                ++linha;
            }
            const int c[3] = {n == 1 ? 2 : 70, n == 1 ? 24 : 89, n == 1 ? 44 : 108};
            rd.Imp(linha, c[0], TextoCampo(*q, QStringLiteral("NUMERO_TITULO")));
            rd.Imp(linha, c[1], TextoCampo(*q, QStringLiteral("VENCIMENTO")));
            rd.Imp(linha, c[2], AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(*q, QStringLiteral("VALOR_PARCELA"))), 21));
        }
    }

    void Item(const TQuery& q, int r)
    {
        rd.Imp(r, 1, AlinhaDireita(TextoCampo(q, QStringLiteral("CODIGO_PRODUTO")), 8));
        rd.Imp(r, 62, TextoCampo(q, QStringLiteral("CODIGO_CLASSIFICACAO")));
        rd.Imp(r, 67, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        rd.Imp(r, 74, TextoCampo(q, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
        rd.Imp(r, 84, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), NumeroCampo(q, QStringLiteral("QUANTIDADE"))), 6));
        rd.Imp(r, 95, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.00####"), NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 12));
        rd.Imp(r, 115, AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), NumeroCampo(q, QStringLiteral("VALOR_TOTAL_PRODUTO"))), 14));
        const bool semAliquota = q.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).IsNull();
        rd.Imp(r, 132, AlinhaDireita(FormatFloat(semAliquota ? QStringLiteral("##%") : QStringLiteral("0%"),
                                                 NumeroCampo(q, QStringLiteral("ALIQUOTA_ICMS"))),
                                     5));
    }

    void Corpo()
    {
        auto q = NovaConsulta(SqlItensKabreno());
        q->ParamByName(QStringLiteral("sequencial_nota")).AsFloat(Valor("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        // Lines to come: a row, two for a remark over 55 characters; the pages counted on 14.
        aVir_ = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            const TField& obs = q->FieldByName(QStringLiteral("OBSERVACAO"));
            aVir_ += !obs.IsNull() && obs.AsString().size() > 55 ? 2 : 1;
        }
        paginasAVir_ = (aVir_ + 13) / 14;
        linha_ = 21;
        naPagina_ = deslocamento_ = 0;
        total_ = 0;
        cheia_ = false;
        for (q->First(); !q->Eof();) {
            ++naPagina_;
            if (NumeroCampo(*q, QStringLiteral("ID_ITEM_SAIDA_PRODUTO")) != 0) {
                Item(*q, linha_);
                total_ += NumeroCampo(*q, QStringLiteral("VALOR_TOTAL_PRODUTO"));
                const QStringList pecas = FatiasDescricaoItem(TextoCampo(*q, QStringLiteral("NOME_PRODUTO")), 50, 4);
                rd.Imp(linha_, 10, pecas.value(0));
                for (qsizetype i = 1; i < pecas.size(); ++i) {
                    ++linha_;
                    ++naPagina_;
                    ++aVir_;
                    QuebraPaginaNota(true);
                    rd.Imp(linha_, 10, pecas[i]);
                }
            }
            const TField& campo = q->FieldByName(QStringLiteral("OBSERVACAO"));
            ++linha_; // past the row's line, or the blank line above a remark
            if (!campo.IsNull()) {
                const QString obs = campo.AsString();
                ++naPagina_;
                QuebraPaginaNota(true);
                rd.ImpF(linha_++, 7, obs.left(55), comp17);
                if (obs.size() > 55) {
                    ++naPagina_;
                    QuebraPaginaNota(true);
                    rd.ImpF(linha_++, 7, obs.mid(55, 100), comp17);
                }
            }
            q->Next();
            QuebraPaginaNota(!q->Eof());
        }
    }

    // The page is full (14 body lines, 13 after a carried-in line) and the invoice has more
    // than 14 lines to come: "A TRANSPORTAR" and the next form opened with "DE TRANSPORTE".
    // Once the counted pages are used up a full form still changes when body lines follow,
    // so none runs onto the body remarks; with nothing following it stays the last.
    void QuebraPaginaNota(bool restam)
    {
        if (naPagina_ >= 14 - deslocamento_ && aVir_ > 14 && (paginasAVir_ != 0 || restam)) {
            cheia_ = true;
            ++linha_;
            rd.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), total_));
            TrocaFolha();
            linha_ = 20;
            if (paginasAVir_ > 0) --paginasAVir_;
            naPagina_ = 0;
        }
        if (cheia_ && total_ > 0) {
            rd.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), total_));
            deslocamento_ = 1;
            cheia_ = false;
            ++linha_;
        }
    }

    void Rodape()
    {
        const QString corpo = JuntaLinhas(Texto("OBSERVACOES_CORPO"));
        for (int i = 0; i < 4 && corpo.size() > i * 90; ++i) rd.Imp(36 + i, 7, corpo.mid(i * 90, 90));
        auto v = [](double x, int n) { return AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), x), n); };
        rd.Imp(42, 10, v(Valor("BASE_ICMS"), 15));
        rd.Imp(42, 35, v(Valor("IMPOSTO_ICMS"), 15));
        rd.Imp(42, 72, QStringLiteral("0,00"));
        rd.Imp(42, 99, QStringLiteral("0,00"));
        rd.Imp(42, 114, v(Valor("TOTAL_PRODUTOS"), 21));
        rd.Imp(44, 10, v(Valor("FRETE"), 15));
        rd.Imp(44, 72, QStringLiteral("0,00"));
        rd.Imp(44, 91, v(Valor("VALOR_IPI"), 12));
        rd.Imp(44, 114, v(Valor("VALOR_TOTAL"), 21));
        rd.Imp(47, 2, Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd.Imp(47, 81, Texto("TIPO_FRETE"));
        rd.Imp(47, 85, Texto("PLACA_VEICULO"));
        rd.Imp(47, 107, Texto("CGC_TRANSPORTADORA"));
        rd.Imp(49, 2, Texto("ENDERECO_TRANSPORTADORA"));
        rd.Imp(49, 64, Texto("CIDADE_TRANSPORTADORA"));
        rd.Imp(49, 101, Texto("UF_TRANSPORTADORA"));
        rd.Imp(49, 107, Texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd.Imp(51, 4, Texto("QUANTIDADE_VOLUMES"));
        rd.Imp(51, 21, Texto("ESPECIE_VOLUMES"));
        rd.Imp(51, 103, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Valor("PESO_BRUTO")), 9));
        rd.Imp(51, 126, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), Valor("PESO_LIQUIDO")), 9));
        rd.Imp(63, 124, NumeroKabreno(numero_));
    }

    void TrocaFolha()
    {
        static const std::tuple<int, int, int> anuladas[] = {
            {42, 14, 6}, {42, 40, 6},  {42, 63, 6},  {42, 93, 6},  {42, 123, 6}, {44, 14, 6},  {44, 40, 6},  {44, 63, 6},
            {44, 93, 6}, {44, 123, 6}, {47, 6, 16},  {47, 82, 3},  {47, 87, 8},  {47, 102, 3}, {47, 114, 8}, {49, 6, 16},
            {49, 65, 16}, {49, 102, 3}, {49, 114, 9}, {51, 6, 3},  {51, 28, 5},  {51, 103, 7}, {51, 127, 7}};
        for (const auto& [linha, coluna, n] : anuladas) rd.Imp(linha, coluna, QString(n, QLatin1Char('*')));
        rd.Imp(63, 124, NumeroKabreno(numero_));
        rd.Novapagina();
        Cabecalho(true);
    }

    std::unique_ptr<TQuery> cabecalho_;
    // The form number: the batch's running number under controlled forms, from 0.
    double numero_ = 0;
    int linha_ = 21, naPagina_ = 0, aVir_ = 0, paginasAVir_ = 0, deslocamento_ = 0;
    double total_ = 0;
    bool cheia_ = false;
};

} // namespace

void ImpressaoNotaAvulsaKabreno(TComponent* owner, TRDprint* impressora)
{
    TEdicaoKabreno edicao(owner, impressora);
    edicao.Executa();
}

// The statements of the Kabreno form, for the tests that prepare them on the stand-in.
QStringList SqlNotaAvulsaKabreno() { return {SqlCabecalhoKabreno(), SqlItensKabreno(), SqlTitulosKabreno()}; }
