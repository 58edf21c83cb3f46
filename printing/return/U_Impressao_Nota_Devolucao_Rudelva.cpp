// The Rudelva return forms, the first layout and the newer one with each item's IPI: 68
// lines of 80 columns at eight per inch. A return not yet printed takes the company's next
// form number under the sequence's lock and is marked before its page, committed at once,
// ending the lock. Lines (an item
// and, when its ICMS rule has one, its remark) run over continued forms when there are more
// than 20: 19 on the first form, 18 once a carried-in line stands on one. The address is
// that of the rural property recorded on the incoming invoice.
#include "platform/core/Format.h"
#include "printing/outgoing/FolhasContinuadas.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <cmath>

namespace {

// Prints a return over continued forms in two layouts, which differ in their item columns and in
// whether the IPI is shown. ImprimeRudelva gives the shared edition its own head and item queries,
// the numbering mode and the status field, then runs TDevolucaoRudelva inside Executa. That object
// prints the head, feeds the item lines to TFolhasContinuadas and fills the last form's boxes. On
// a form change the paging object calls back to void the boxes, feed the paper and repeat the
// head. The helpers at the end stand outside the class and its namespace, so other code can call
// them too.
const QString kCabecalhoRudelva = QStringLiteral(
    "SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO, DEVOLUCAO_CLIENTE.OBSERVACAO,\n"
    "       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.USO_INTERNO, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,\n"
    "       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,\n"
    "       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE,\n"
    "       NOTA_ENTRADA.DESPESAS_ACESSORIAS, 0 QUANTIDADE_VOLUMES, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,\n"
    "       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO,\n"
    "       NOTA_ENTRADA.PESO_LIQUIDO,\n"
    "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,\n"
    "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,\n"
    "       NVL(PROPRIEDADE_RURAL.ENDERECO, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_CLIENTE,\n"
    "       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,\n"
    "       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR, CLIENTE.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,\n"
    "       NVL(PROPRIEDADE_RURAL.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,\n"
    "       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.CEP, CLIENTE.CEP)) CEP_CLIENTE,\n"
    "       DECODE(CLIENTE.UF, 'EX', NULL, NVL(PROPRIEDADE_RURAL.UF, CLIENTE.UF)) UF_CLIENTE,\n"
    "       NVL(PROPRIEDADE_RURAL.CNPJ, CLIENTE.CGC) CGC_CLIENTE,\n"
    "       NVL(PROPRIEDADE_RURAL.TELEFONE, CLIENTE.FONE) FONE_CLIENTE,\n"
    "       CLIENTE.E_MAIL, CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,\n"
    "       CLIENTE.ENDERECO_COBRANCA || ' ' || CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,\n"
    "       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,\n"
    "       CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,\n"
    "       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,\n"
    "       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
    "       NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA,\n"
    "       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
    "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.PLACA PLACA_VEICULO,\n"
    "       NORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
    "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "       NORVA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,\n"
    "       NORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
    "       NORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
    "       NORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NOTA_ENTRADA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,\n"
    "       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE, NORVA_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE,\n"
    "       NORVA_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO, NORVA_COOP.PROPRIEDADE_RURAL PROPRIEDADE_RURAL\n"
    " WHERE CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
    "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
    "   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = NORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NOTA_ENTRADA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)\n"
    "   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from norva.clausula_in where chave = 0)\n"
    "ORDER BY NOTA_ENTRADA.NOTA_ENTRADA");

// The item columns of a layout.
struct TColunasRudelva {
    int situacao, quantidade, unitario, total, aliquota, larguraAliquota;
    // The number mask used in place of 0% when an item's ICMS rate is null.
    QString semAliquota;
    // valorIpi also decides whether the item query is asked for the IPI fields, so aliquotaIpi
    // must not be set without it.
    int aliquotaIpi = 0, valorIpi = 0; // 0: not printed
};

const TColunasRudelva kRudelva{89, 95, 107, 122, 133, 5, QStringLiteral("###%")};
const TColunasRudelva kRudelvaNovo{80, 88, 96, 111, 123, 3, QStringLiteral("##%"), 127, 129};

TLayoutNotaDevolucao LayoutRudelva()
{
    TLayoutNotaDevolucao l;
    l.linhas = 68, l.colunas = 80, l.lpp = Oito, l.fonte = S17cpp, l.setup = false;
    l.limite = 0;
    return l;
}

TRegrasFolhas FolhasRudelva()
{
    TRegrasFolhas r;
    r.capacidade = 19;
    r.reducaoTransporte = 1;
    r.linhaInicial = 18;
    // The forms are the lines over 20; with more than 20 a full form changes while forms
    // remain, after the return's last line too.
    r.trocaPorRestantes = true;
    r.trocaComMaisDe = 20;
    r.linhasPorFolhaContada = 20;
    r.aTransportar = {QStringLiteral("A TRANSPORTAR....    "), 32, QStringLiteral("##,###,##0.00")};
    r.deTransporte = {QStringLiteral("DE TRANSPORTE .....  "), 32, QStringLiteral("###,###,##0.00")};
    return r;
}


class TDevolucaoRudelva {
public:
    // The first callback drops the font it is given, so the lines print in the form's own font.
    // The second runs at a form change, and its order matters: void the full form while it is
    // still current, feed, then repeat the head on the new one.
    TDevolucaoRudelva(TEdicaoNotaDevolucao& e, const TColunasRudelva& c)
        : e_(e), c_(c),
          folhas_(
              FolhasRudelva(), [this](int linha, int coluna, const QString& texto, TFonte) { e_.rd.Imp(linha, coluna, texto); },
              [this](int, int) {
                  FolhaFechada();
                  e_.rd.Novapagina();
                  Cabecalho(true);
              })
    {
    }

    // The head has to come first and the closing boxes last, since UltimaFolha writes on whatever
    // form is current once the item lines have run out. A return on one form passes through
    // without the form-change callback.
    void Imprime()
    {
        Cabecalho(false);
        ImprimeItensComObservacao(e_, folhas_, 33, [this](TQuery& q, int linha) { Item(q, linha); });
        UltimaFolha();
    }

private:
    // The number as its plain digits, its last six when longer.
    QString Numero() const { return TTrabalhoEdicao::SeisDigitos(e_.Numero()); }

    // Serves the first form and the continued ones; seguinte changes nothing but the way the CEP
    // is printed. The X goes to column 112.
    void Cabecalho(bool seguinte)
    {
        // The entry date as its field renders it, with its time of day when it carries one.
        ImprimeCabecalhoRudelva(e_.rd, [this](const char* c) { return e_.Texto(c); }, Numero(), 112,
                                e_.Cabecalho().FieldByName(QStringLiteral("DATA_ENTRADA")).AsString(), seguinte);
    }

    void Item(const TQuery& q, int r)
    {
        auto valor = [&q](const char* c) { return NumeroCampo(q, QString::fromLatin1(c)); };
        e_.rd.Imp(r, 24, AlinhaDireita(FormatFloat(QStringLiteral("######"), valor("CODIGO_PRODUTO")), 7));
        e_.rd.Imp(r, 33, TextoCampo(q, QStringLiteral("DESCRICAO_PRODUTO")).left(25));
        e_.rd.Imp(r, c_.situacao, TextoCampo(q, QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        // Shows at least three decimals and a fourth when there is one: 12.5 prints with 500 after
        // the separator, 1.2345 with 2345.
        e_.rd.Imp(r, c_.quantidade, AlinhaDireita(FormatFloat(QStringLiteral("##0.000#"), valor("QUANTIDADE")), 10));
        e_.rd.Imp(r, c_.unitario, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(valor("VALOR_UNITARIO")), 10));
        e_.rd.Imp(r, c_.total, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(valor("VALOR_TOTAL_PRODUTO")), 11));
        e_.rd.Imp(r, c_.aliquota, PercentualRudelva(q, "ALIQUOTA_ICMS", c_.semAliquota, c_.larguraAliquota));
        // Skipped when the column is 0, which also avoids reading a field that the first layout
        // does not ask its item query to add.
        if (c_.aliquotaIpi > 0) e_.rd.Imp(r, c_.aliquotaIpi, PercentualRudelva(q, "ALIQUOTA_IPI", QStringLiteral("##%"), 3));
        if (c_.valorIpi > 0) e_.rd.Imp(r, c_.valorIpi, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.00"), valor("VALOR_IPI")), 9));
    }

    // Voids the boxes of a full form that another one follows. The PostoFiscalRudelva text and the
    // number are printed all the same, at the positions the last form uses.
    void FolhaFechada()
    {
        const QString seis(6, QLatin1Char('*'));
        // The stars stand inside the boxes that UltimaFolha fills, not at their first column: the
        // products total there spans columns 105 to 125, while its stars start at 114.
        for (int coluna : {24, 52, 72, 94, 114}) e_.rd.Imp(41, coluna, seis);
        for (int coluna : {24, 52, 94, 114}) e_.rd.Imp(43, coluna, seis);
        const struct {
            int linha, coluna;
            const char* texto;
        } caixas[] = {{46, 24, "****************"}, {46, 109, "***"},     {46, 114, "********"}, {48, 24, "****************"},
                      {48, 81, "*******"},          {48, 114, "*********"}, {50, 30, "***"},       {50, 46, "*****"},
                      {50, 64, "DIVERSAS"},         {50, 102, "*******"}, {50, 119, "*******"}};
        for (const auto& c : caixas) e_.rd.Imp(c.linha, c.coluna, QString::fromLatin1(c.texto));
        e_.rd.Imp(53, 78, PostoFiscalRudelva());
        e_.rd.Imp(64, 124, Numero());
    }

    void UltimaFolha()
    {
        const QString obs = JuntaLinhas(e_.Texto("OBSERVACAO"));
        // At most three slices of 80 characters, on rows 36 to 38: 170 characters give 80, 80 and
        // 10, text past 240 is dropped, and an empty remark prints nothing.
        for (int i = 0; i < 3 && i * 80 < obs.size(); ++i) e_.rd.Imp(36 + i, 33, obs.mid(i * 80, 80));
        const struct {
            int linha, coluna, largura;
            const char* campo;
        } valores[] = {{41, 24, 15, "BASE_ICMS"}, {41, 41, 15, "IMPOSTO_ICMS"}, {41, 105, 21, "TOTAL_PRODUTOS"},
                       {43, 24, 15, "FRETE"},     {43, 105, 21, "VALOR_TOTAL"}};
        for (const auto& v : valores) e_.rd.Imp(v.linha, v.coluna, AlinhaDireita(TEdicaoNotaDevolucao::Valor2(e_.Valor(v.campo)), v.largura));
        // Fixed text for four boxes that take no value from the query.
        for (const auto& [linha, coluna] : {std::pair{41, 72}, std::pair{41, 94}, std::pair{43, 52}, std::pair{43, 94}})
            e_.rd.Imp(linha, coluna, QStringLiteral("0,00"));
        // Several texts are settled in the head query: the carrier reads O PROPRIO when the
        // invoice has none, TIPO_FRETE is 1 for 'C' and 2 for anything else, null included, and
        // QUANTIDADE_VOLUMES is a constant 0.
        const struct {
            int linha, coluna;
            const char* campo;
        } textos[] = {{46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"}, {46, 91, "TIPO_FRETE"},          {46, 109, "UF_TRANSPORTADORA"},
                      {46, 114, "CGC_TRANSPORTADORA"},         {48, 24, "ENDERECO_TRANSPORTADORA"}, {48, 81, "CIDADE_TRANSPORTADORA"},
                      {50, 30, "QUANTIDADE_VOLUMES"},          {50, 46, "ESPECIE_VOLUMES"}};
        for (const auto& t : textos) e_.rd.Imp(t.linha, t.coluna, e_.Texto(t.campo));
        e_.rd.Imp(50, 102, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_BRUTO")), 9));
        e_.rd.Imp(50, 119, AlinhaDireita(FormatFloat(QStringLiteral("#,##0.000"), e_.Valor("PESO_LIQUIDO")), 9));
        e_.rd.Imp(53, 78, PostoFiscalRudelva());
        e_.rd.Imp(64, 124, Numero());
    }

    TEdicaoNotaDevolucao& e_;
    const TColunasRudelva& c_;
    // Its callbacks capture this, so the object must stay where it was built; a copy would still
    // call back into the original.
    TFolhasContinuadas folhas_;
};

void ImprimeRudelva(TComponent* owner, TRDprint* impressora, const TColunasRudelva& colunas)
{
    static const TLayoutNotaDevolucao layout = LayoutRudelva();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    // Rural property data replaces the customer's field by field where it is not null, and a
    // customer with UF EX gets no CEP, UF or state registration. The outer joins keep the head
    // when carrier, customer type, operation nature or property is missing. The returns to print
    // are read from norva.clausula_in under chave 0, which has to be filled before the query runs.
    e.sqlCabecalhoProprio = kCabecalhoRudelva;
    // The IPI fields are added for the layout that prints them. Items come in the order of their
    // return item ID, with the billing description settling ties.
    e.sqlItensProprio = TEdicaoNotaDevolucao::SqlItensSemDescontos(
        colunas.valorIpi > 0 ? QStringLiteral("     , PRODUTO.CLASSIFICACAO_FISCAL, ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, ITEM_SAIDA_PRODUTO.VALOR_IPI\n")
                             : QStringLiteral("     , PRODUTO.CLASSIFICACAO_FISCAL\n"),
        QString(), QString(), QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO"));
    // The return's own status decides the number and the mark: a number taken is always
    // recorded with its mark, whatever the incoming invoice's status.
    e.numeracao = TEdicaoNotaDevolucao::TNumeracao::transacional;
    // The alias the head query gives to DEVOLUCAO_CLIENTE.SITUACAO. Plain SITUACAO there is the
    // incoming invoice's status, so the name here and the alias must stay the same.
    e.campoSituacao = e.campoMarca = "SITUACAO_DEVOLUCAO";
    e.pulaMilhao = true;
    e.Executa([&e, &colunas] { TDevolucaoRudelva(e, colunas).Imprime(); });
}

} // namespace

// Takes its texts through a lookup function, so it does not depend on where the head data comes
// from. The number and the entry date are passed in ready as text.
void ImprimeCabecalhoRudelva(TRDprint& rd, const std::function<QString(const char*)>& texto, const QString& numero, int colunaX,
                             const QString& data, bool seguinte)
{
    const QString cep = texto("CEP_CLIENTE");
    rd.Imp(3, 130, numero);
    rd.Imp(3, colunaX, QStringLiteral("X"));
    rd.Imp(8, 24, texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
    rd.Imp(8, 50, texto("CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(11, 24, texto("CODIGO_CLIENTE") + QStringLiteral("- ") + texto("RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(11, 101, texto("CGC_CLIENTE"));
    rd.Imp(11, 126, texto("DATA_EMISSAO"));
    rd.Imp(13, 24, texto("ENDERECO_CLIENTE"));
    rd.Imp(13, 81, texto("BAIRRO_CLIENTE"));
    // A continued form adds the hyphen, 12345678 becoming 12345-678, while the first prints the
    // field as it stands.
    rd.Imp(13, 109, seguinte ? cep.mid(0, 5) + QLatin1Char('-') + cep.mid(5, 3) : cep);
    // The first ten characters are the date, and the rest goes to row 15 as the time; an entry
    // date without a time leaves that box empty. This relies on the date being ten characters
    // wide.
    rd.Imp(13, 126, data.left(10));
    rd.Imp(15, 24, texto("CIDADE_CLIENTE"));
    rd.Imp(15, 75, texto("FONE_CLIENTE"));
    rd.Imp(15, 92, texto("UF_CLIENTE"));
    rd.Imp(15, 102, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    rd.Imp(15, 126, data.mid(10, 20));
}

// A null rate and a stored zero stay apart: null takes the caller's mask, zero prints through 0%.
// The test is made on the field itself because the number alone could not tell the two apart.
QString PercentualRudelva(const TQuery& q, const char* campo, const QString& semValor, int largura)
{
    const bool nulo = q.FieldByName(QString::fromLatin1(campo)).IsNull();
    return AlinhaDireita(FormatFloat(nulo ? semValor : QStringLiteral("0%"), NumeroCampo(q, QString::fromLatin1(campo))), largura);
}

// Asked of ModuleSettings for each form, full or last, so the text can differ between
// installations without a change here.
QString PostoFiscalRudelva()
{
    return ModuleSettings::Value(QStringLiteral("impressao/PostoFiscalRudelva"), QString(), "NORVA_POSTO_FISCAL_RUDELVA");
}

// The choice of columns also decides whether the IPI fields are queried.
void ImprimeRudelvaDevolucao(TComponent* owner, TRDprint* impressora, bool novo) { ImprimeRudelva(owner, impressora, novo ? kRudelvaNovo : kRudelva); }

void ImpressaoNotaDevolucaoRudelva(TComponent* owner, TRDprint* impressora) { ImprimeRudelvaDevolucao(owner, impressora, false); }
