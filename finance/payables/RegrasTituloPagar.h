#pragma once
// The pure rules of a payable title and of its payment documents: boleto bar codes and
// typed lines (check digits, the typed line turned back into its bar code, the cut of a
// code by a bank's configured layout), the FEBRABAN collection code of utility and tax
// documents, CPF and CNPJ check digits, PIX keys, the net value of a title, the cleaning
// of a typed title number, instalment numbers and due dates, the last cost row of a copied
// allocation and the bar-code reader's port settings. Nothing here touches the database
// or a screen: the screens read their fields, call these and write back the result.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <optional>
#include <vector>

class TComPort;

// ---- boleto bar code (44 digits) and typed line (47 digits) --------------------------
// Bank 1-3, currency 4, general digit 5, due-date factor and value 6-19, free field 20-44;
// the typed line: fields 1-9, 11-20 and 22-31 with their digits at 10, 21 and 32, the
// general digit at 33, factor and value at 34-47.

// The 44-digit bar code of a typed line: 1-3, 4, 33, 34-47, then 5-9, 11-20, 22-31.
// The field digits are dropped; nothing is checked. A line shorter than 47 characters
// gives the pieces it has.
QString LinhaDigitavelParaCodigoBarra(const QString& linha);

// What a typed or read boleto code is worth. A code of the wrong length never passes: no
// digit is read past its end. Characters that are not digits fail the digit check.
enum class TConferenciaBoleto { Confere, TamanhoIncorreto, DigitoIncorreto };
// Exactly 44 digits and the general check digit right.
TConferenciaBoleto ConfereCodigoBarraBoleto(const QString& codigo);
// Exactly 47 digits, the three field digits right and the general digit right through
// the bar code the line stands for.
TConferenciaBoleto ConfereLinhaDigitavel(const QString& linha);

// ---- cutting a code by a bank's layout (NORVA_FIN.V_CONFIG_BOLETO rows) ----------------
struct TLeiauteBoleto {
    int Ordem = 0;
    QString NomeCampo;  // a column of the modality record
    int Posicao = 1;    // from 1
    int Tamanho = 0;
};
// A column of the modality record as the cut sees it: its value and whether it holds a
// floating-point number (the cut then joins "0.##" of the value with the next piece).
struct TColunaBoleto {
    Variant Valor;  // Null when empty
    bool Flutuante = false;
};
using TColunasBoleto = std::map<QString, TColunaBoleto>;

// The highest last position (POSICAO + TAMANHO - 1) of a layout; 0 for an empty one.
int MaiorPosicaoLeiaute(const std::vector<TLeiauteBoleto>& leiaute);
// The refusal of a code shorter than its layout, as the screen shows it.
QString MensagemCodigoInsuficiente(int maiorPosicao, int tamanhoCodigo);
// Cuts the code into the columns the layout names, in ORDEM order: every named column is
// emptied first; a piece goes to an empty column as text (VALOR_DOCUMENTO as the piece
// read as cents, in the decimal-comma number form), a second piece of the same column is
// appended to its text ("0.##" of a floating-point value). A floating-point column takes
// the joined text back as a number. The caller refuses a code shorter than the layout
// (MaiorPosicaoLeiaute) before calling; a VALOR_DOCUMENTO piece that is not a number
// raises EConvertError. The result lists the written columns by name.
TColunasBoleto CortaCodigoBoleto(const QString& codigo, std::vector<TLeiauteBoleto> leiaute,
                                 const TColunasBoleto& colunas);
// One row of the cut: the value the column `l.NomeCampo` takes from its piece of the code,
// given what the column holds at that moment (the rule of CortaCodigoBoleto for one row).
Variant PedacoCodigoBoleto(const QString& codigo, const TLeiauteBoleto& l, const TColunaBoleto& atual);

// ---- FEBRABAN collection code of utility and tax documents ---------------------------
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    TDateTime DataVencimento;  // 0 when the code carries none
    double Valor = 0;          // positions 5-15 / 100; 0 when they are not a number
    QString LinhaDigitavel() const
    {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 + linhaDigitavelBloco4;
    }
};
// The check-digit modulus of a collection code: 10 when its third character is 6 or 7.
int ModuloCodBarFEBRABAN(const QString& codigo);
// The due date of the free field (segment 6 starts it at 24, others at 20: yyyymmdd),
// when it is a real date not before the title's issue date; nothing otherwise.
std::optional<TDateTime> VencimentoCodBarFEBRABAN(const QString& codigo, TDateTime emissaoTitulo);
// Verifies and decomposes a code; a refusal comes back as its message (empty when the
// code passes). Only a code of exactly 44 characters can pass: a longer or shorter one
// is refused by its length, so no digit is read past its end.
QString LeCodBarFEBRABAN(const QString& codigo, TDateTime emissaoTitulo, TCodBarFEBRABAN& resultado);
// True only for a 44-character code whose free field holds a usable due date.
bool TemVencimentoCodBarra(const QString& codigo, TDateTime emissaoTitulo);
// A typed-line block (12 characters) whose 12th character is the digit of its first 11
// under the modulus of block 1.
bool BlocoLinhaDigitavelConfere(const QString& bloco, int modulo);

// ---- CPF and CNPJ (published check-digit rules) ----------------------------------------
// The checks that the favoured party's document goes through. Punctuation is ignored;
// an empty document, one of another length or one of repeated digits is not valid.
class TCheckDocumento {
public:
    void Input(const QString& texto) { texto_ = texto; }
    QString Input() const { return texto_; }
protected:
    QString texto_;
};
class TCheckCPF : public TCheckDocumento {
public:
    bool Result() const;
};
class TCheckCGC : public TCheckDocumento {
public:
    bool Result() const;
};

// ---- PIX keys ---------------------------------------------------------------------------
// The key-type item chosen on a tab: 0 telephone, 1 e-mail, 2 CPF/CNPJ, 3 random key,
// 4 bank data (one bank only), -1 none.
int LimiteChavePix(int tipo);
// Whether a typed character reaches the key (digits and backspace only for telephone
// and CPF/CNPJ).
bool CaractereAceitoChavePix(int tipo, QChar c);
// The telephone prefix: a key of exactly one digit becomes "+55" and that digit.
QString PrefixoTelefonePix(int tipo, const QString& chave);
// The refusal when leaving the key (empty when it passes); an empty key passes.
QString ConfereChavePix(int tipo, const QString& chave);
// The key as it is stored: upper case.
QString NormalizaChavePix(const QString& chave);
// The stored TIPO_CHAVE of an item ("01".."05"), empty for none.
QString ValorTipoChavePix(int tipo);

// ---- net value of a title ----------------------------------------------------------------
struct TValoresTitulo {
    bool Liquidado = false;  // DATA_BAIXA set
    double Valor = 0, Abatimento = 0, Multa = 0, MoraDiaria = 0, ValorJuros = 0;
    double Desconto = 0, DescontoDiario = 0, TaxaBoleto = 0;
    bool DescontoPercentual = true;  // DESC_TIPO_DESCONTO "%"
    std::optional<TDateTime> VencimentoOriginal;
    std::optional<TDateTime> DataDesconto;
};
// The net value on `hoje` (the workstation's date): value less rebate, plus fine, late
// interest from the (weekend-moved) original due date and interest, less one discount,
// plus the boleto fee.
double Valor_Liquido_Titulo(const TValoresTitulo& t, TDateTime hoje);

// ---- the typed title number ----------------------------------------------------------------
// Accented vowels lose their accent; "$@^`~ª´º" become "."; everything else stays.
QString LimpaNumeroTitulo(const QString& numero);

// ---- instalments ---------------------------------------------------------------------------
// The parts of a title number for its instalments, by the first and the second "-" of
// the number with every "/" read as "-": the prefix before the first, the suffix after
// the second, the instalment part between them (or from the first to the end; "1" when
// empty). A part that is no whole number counts from 0: 77 -> -78, NF77 -> -1,
// 123/2023 -> 123-2024, NF10-1/2023 -> NF10-2/2023.
struct TPartesNumeroTitulo {
    QString Prefixo;
    int Parcela = 0;
    QString Sufixo;
    QString Numero(int parcela) const;  // Prefixo-parcela[/Sufixo]
};
TPartesNumeroTitulo PartesNumeroTitulo(const QString& numero);

// The database's month arithmetic (ADD_MONTHS): the same day `meses` months later, the
// month's last day when the day does not exist there or the date is a month's last day.
TDateTime AdicionaMeses(TDateTime data, int meses);
// Due date of instalment i (1 = the first new one) in each date mode: "Projeção Dias"
// adds `numero` days to the previous due date; "Dia Fixo" takes day `numero` (the month's
// last when shorter) i months after the first date, or ADD_MONTHS of it when no day is
// typed; "Data Fixa" keeps the first date.
enum class TModoVencimentoParcela { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };
TDateTime VencimentoParcela(TModoVencimentoParcela modo, TDateTime primeira, TDateTime anterior, int i, int numero);
// A copied allocation's last row takes the difference between the title's total and the
// rows' sum (to the cent), so that the copy adds up to the new title.
std::vector<double> AjustaUltimoRateio(std::vector<double> valores, double totalTitulo);

// ---- the checks before a title is stored ------------------------------------------------------
// A title with cost allocation may fall due at most `limiteDias` days after its issue; a
// limit of 0 (or less) sets none.
bool VencimentoAlemDoLimite(double limiteDias, double diasAteVencimento);
// Whether an edit changed the favoured party: any change of the code, except between two
// codes that both name none (0 or less).
bool FavorecidoAlterado(double novo, double antigo);

// ---- serial bar-code reader ------------------------------------------------------------------
// A row of NORVA_PCP.PARAMETRO_BALANCA as the reader reads it.
struct TParametroLeitor {
    QString Porta;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 1;
    QString Paridade;
    QString ControleFluxo;
};
// Applies a row to the port: the name always; a rate, data bits or flow control outside
// the accepted values leave the port's own; stop bits 1, 1.5, else 2; parity "Nenhum",
// "Par", "Ímpar", "Marca", anything else space.
void AplicaParametroLeitor(const TParametroLeitor& p, TComPort& porta);
