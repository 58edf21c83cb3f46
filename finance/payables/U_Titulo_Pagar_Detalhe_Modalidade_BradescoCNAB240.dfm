inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabBradescoCNAB240: TTabSheet
      object pnlFormaLancBradesco: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod287: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object DBCBFormaLancamentoBradesco: TDBComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          Style = csDropDownList
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'Cadastro de favorecidos '#9
            'Cartão Salário'#9
            'Cheque Pagamento / Administrativo'#9
            'Crédito em Conta Corrente'#9
            'Crédito em Conta Poupança'#9
            'Débito em Conta Corrente'#9
            'Depósito Judicial em Conta Corrente'#9
            'Depósito Judicial em Poupança'#9
            'DOC/TED'#9
            'Extrato de Conta Corrente'#9
            'Extrato de Conta Investimento'#9
            'Extrato para Gestão de Caixa'#9
            'Liquidação de Títulos do Próprio Banco'
            'OP à Disposição'#9
            'Pagamento com Autenticação'#9
            'Pagamento de Contas e Tributos com Código de Barras'#9
            'Pagamento de Títulos de Outros Bancos'
            'Pix QR-CODE'
            'Pix Transferência'
            'TED - Mesma Titularidade '#9
            'TED - Outra Titularidade '#9
            'TED para Transferência de Conta Investimento'#9
            'Tributo - DARF Normal'#9
            'Tributo - DARF Simples'#9
            'Tributo - DARJ'#9
            'Tributo - DPVAT'#9
            'Tributo - GARE-SP DR'#9
            'Tributo - GARE-SP ICMS'#9
            'Tributo - GARE-SP ITCMD'#9
            'Tributo - GPS (Guia da Previdência Social)'#9
            'Tributo - IPTU - Prefeituras'#9
            'Tributo - IPVA'#9
            'Tributo - Licenciamento'#9)
        end
      end
      object pnlFavorecidoBradesco: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod288: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoBradesco: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object pnlDadosFavorecidoBradesco: TPanel
          Align = alRight
          Height = 56
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaBradesco: TDBRadioGroup
            Left = 0
            Top = 0
            Width = 160
            Height = 50
            Caption = 'Tipo Pessoa'
            DataSource = DS_Modalidade
            DataField = 'TIPO_PESSOA_FAVORECIDO'
            Columns = 2
            Items.Strings = (
              'Física'
              'Jurídica')
            Values.Strings = (
              'F'
              'J')
          end
          object LabelMod289: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoBradesco: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorBradesco: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod290: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorBradesco: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgFormaLancBradesco: TPageControl
        Align = alClient
        object TabCreditoCCBradesco: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornBradesco: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod291: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object dbeCodBancoFornBradesco: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoBradesco: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoBradesco: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object lblAgFornBradesco: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object dbAgFornBradesco: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object lblDigAgFornBradesco: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigAgFornBradesco: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object lblContaFornBradesco: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object dbCcFornBradesco: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object lblDigContaFornBradesco: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigCcFornBradesco: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlServ292: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object rgTipoServicoBradesco: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 146
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                ' Crédito em Conta'
                'Pagamento de Aluguel/Condomínio'
                'Pagamento de Duplicata/Títulos'
                'Pagamento de Dividendos'
                'Pagamento de Mensalidade Escolar'
                'Pagamento de Salários'
                'Pagamento a Fornecedores'
                'Operações de Câmbios/Fundos/Bolsa de Valores'
                'Repasse de Arrecadação/Pagamento de Tributos'
                'Transferência Internacional em Real'
                'DOC para Poupança'
                'DOC para Depósito Judicial'
                'Outros'
                'Pagamento de bolsa auxílio'
                'Remuneração à cooperado'
                'Pagamento de honorários'
                'Pagamento de prebenda (Remuneração a padres e sacerdotes)')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05'
                '06'
                '07'
                '08'
                '09'
                '10'
                '11'
                '12'
                '13'
                '16'
                '17'
                '18'
                '19')
            end
          end
        end
        object TabDupBancariaBradesco: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoBradesco: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod294: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object dbtCodBancoFornBradesco: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoBradesco1: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton25: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lblBancoFornBradesco: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod295: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarBradesco: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarbradesco: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarBradesco: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarBradesco: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutBradesco: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object Label230: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarBradesco: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton26: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object Label235: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoBradesco: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoBradesco: TDBGrid
              Left = 8
              Top = 4
              Width = 380
              Height = 100
              DataSource = DS_Grid
              ReadOnly = True
              Columns = <
                item
                  FieldName = 'DESCRICAO_CAMPO'
                  Title.Caption = 'Campo'
                  Width = 200
                end
                item
                  FieldName = 'VALOR_CAMPO'
                  Title.Caption = 'Valor'
                  Width = 160
                end>
            end
            object LabelMod296: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object DBEdit157: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object pnlServDup293: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgTipoServicoDupBradesco: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 46
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Pagamento Fornecedores'
                'Pagamentos Diversos'
                'Tributos')
              Values.Strings = (
                '20'
                '98'
                '22')
            end
          end
        end
        object TabTributoBradesco: TTabSheet
          Caption = 'Tributo '
          object pnlContribuinte297: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod298: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod299: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod300: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod301: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod302: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod303: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte304: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup24: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 66
              Caption = 'Tipo de Identificação do Contribuinte'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTRIBUINTE'
              Columns = 4
              Items.Strings = (
                'CNPJ'
                'CPF'
                'NIT / PIS / PASEP'
                'CEI'
                'NB'
                'Nº do Título'
                'DEBCAD'
                'REFERÊNCIA')
              Values.Strings = (
                '1'
                '2'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlDataExercicioBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblExercicioBradesco: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object dbeMod305: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlParcelaTributoBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod306: TLabel
              Left = 8
              Top = 4
              Caption = 'Número da Parcela / Notificação'
            end
            object dbeMod307: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            end
          end
          object pnlReceitaTributoBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod308: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Receita Bruta Acumulada'
            end
            object dbeMod309: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
            end
          end
          object pnlValorOutrasEntidadesBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod310: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Outras Entidades'
            end
            object dbeMod311: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_OUTRAS_ENTIDADES'
            end
          end
          object pnlIeTributoBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod312: TLabel
              Left = 8
              Top = 4
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
            end
            object dbeMod313: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSCRICAO_ESTADUAL'
            end
          end
          object pnlDividaAtivaTributoBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod314: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Dívida Ativa / N° Etiqueta'
            end
            object dbeMod315: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_DIVIDA_ATIVA'
            end
          end
          object pnlTipoServicoTributoBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod316: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
            end
            object dbeMod317: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
            end
          end
          object pnlHonorarioBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod318: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Honorário'
            end
            object dbeMod319: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_HONORARIO'
            end
          end
          object pnlCodigoPagamentoBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod320: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Pagamento'
            end
            object dbtCodigoPagamentoBradesco: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            end
            object psqCodigoPagamentoBradesco: TSpeedButton
              Left = 212
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object dbtxDescricaoPagamentoBradesco: TDBText
              Left = 240
              Top = 24
              Width = 400
              DataSource = DS_Modalidade
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            end
          end
          object pnlNumReferenciaBradesco: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod321: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object dbeMod322: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
        end
        object TabIpvaBradeco: TTabSheet
          Caption = 'Ipva'
          object pnlIpva323: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod324: TLabel
              Left = 8
              Top = 4
              Caption = 'Renavam'
            end
            object dbeMod325: TDBEdit
              Left = 8
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RENAVAM'
            end
            object LabelMod326: TLabel
              Left = 140
              Top = 4
              Caption = 'Novo Renavam'
            end
            object dbeMod327: TDBEdit
              Left = 140
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOVO_RENAVAM'
            end
            object LabelMod328: TLabel
              Left = 270
              Top = 4
              Caption = 'Unidade Federativa'
            end
            object dbeMod329: TDBEdit
              Left = 270
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'UNIDADE_FEDERATIVA'
            end
            object LabelMod330: TLabel
              Left = 380
              Top = 4
              Caption = 'Código Município'
            end
            object dbeMod331: TDBEdit
              Left = 380
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_MUNICIPIO'
            end
            object LabelMod332: TLabel
              Left = 470
              Top = 4
              Caption = 'Placa'
            end
            object dbeMod333: TDBEdit
              Left = 470
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'PLACA'
            end
          end
          object pnlIpvaExercicio334: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod335: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício/Ano Base (AAAA)'
            end
            object dbeMod336: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlTipoContribuinte337: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup26: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 66
              Caption = 'Tipo de Identificação do Contribuinte'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTRIBUINTE'
              Columns = 4
              Items.Strings = (
                'CNPJ'
                'CPF'
                'NIT / PIS / PASEP'
                'CEI'
                'NB'
                'Nº do Título'
                'DEBCAD'
                'REFERÊNCIA')
              Values.Strings = (
                '1'
                '2'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlParcelaIpva338: TPanel
            Align = alTop
            Height = 90
            BevelOuter = bvNone
            object rgParcelaIpvaBradesco339: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 86
              Caption = 'Parcela'
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
              Columns = 3
              Items.Strings = (
                'Pagamento de DPVAT'
                'Parcela Única com Desconto'
                'Parcela Única sem Desconto'
                'Parcela Nº 1'
                'Parcela Nº 2'
                'Parcela Nº 3'
                'Parcela Nº 4'
                'Parcela Nº 5'
                'Parcela Nº 6')
              Values.Strings = (
                '0'
                '1'
                '2'
                '3'
                '4'
                '5'
                '6'
                '7'
                '8')
            end
          end
        end
        object TabContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object pnlCtaTri345: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutBradescoCtaTriComCodigoBarra: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object LabelMod346: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarraBradescoCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 48
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BARRA_BOLETO'
            end
            object SpeedButton27: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Código de Barra'
              ShowHint = True
            end
            object Label263: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlCtaTriLinha347: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod340: TLabel
              Left = 170
              Top = 4
              Caption = 'Linha Digitável'
            end
            object edtLinDig1BradescoCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO1'
            end
            object edtLinDig2BradescoCtaTriComCodigoBarra: TDBEdit
              Left = 270
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO2'
            end
            object edtLinDig3BradescoCtaTriComCodigoBarra: TDBEdit
              Left = 370
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO3'
            end
            object edtLinDig4BradescoCtaTriComCodigoBarra: TDBEdit
              Left = 470
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO4'
            end
            object SpeedButton13: TSpeedButton
              Left = 572
              Top = 20
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Linha Digitável'
              ShowHint = True
            end
          end
          object pnlCtaTriDatas348: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod341: TLabel
              Left = 8
              Top = 4
              Caption = 'Data Vencimento'
            end
            object edtDataVencimentoCtaTriComCodigoBarra: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_VENCIMENTO_BOLETO'
            end
            object LabelMod342: TLabel
              Left = 120
              Top = 4
              Caption = 'Data Pagamento'
            end
            object dbeMod343: TDBEdit
              Left = 120
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_PAGAMENTO_BOLETO'
            end
            object LabelMod344: TLabel
              Left = 230
              Top = 4
              Caption = 'Valor'
            end
            object edtValorCtaTriComCodigoBarra: TDBEdit
              Left = 230
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR'
            end
          end
        end
        object TabPix: TTabSheet
          Caption = 'Pix'
          object pnlPix349: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRG_tipo_chave_pix: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 560
              Height = 46
              Caption = 'Tipo de Chave'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CHAVE'
              Columns = 4
              Items.Strings = (
                'Telefone'
                'E-mail'
                'CPF/CNPJ'
                'Chave Aleatória')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04')
            end
          end
          object pnlPixConta350: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object cxDBRG_tipo_conta: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 46
              Caption = 'Tipo da Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 3
              Items.Strings = (
                'Conta Corrente'
                'Conta Pagamento'
                'Conta Poupança')
              Values.Strings = (
                '01'
                '02'
                '03')
            end
          end
          object pnlPixChave351: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object LabelMod352: TLabel
              Left = 8
              Top = 4
              Caption = 'Chave Pix'
            end
            object DBM_chave_pix: TDBMemo
              Left = 8
              Top = 20
              Width = 400
              Height = 40
              DataSource = DS_Modalidade
              DataField = 'CHAVE_PIX'
            end
          end
          object pnlPixQRCode353: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object LabelMod354: TLabel
              Left = 8
              Top = 4
              Caption = 'Pix QRCode'
            end
            object DBM_pix_qrcode: TDBMemo
              Left = 8
              Top = 20
              Width = 400
              Height = 40
              DataSource = DS_Modalidade
              DataField = 'PIX_QRCODE'
            end
          end
          object pnlPixServico355: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object cxDBRG_tipo_do_pagamento: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 146
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                ' Crédito em Conta'
                'Pagamento de Aluguel/Condomínio'
                'Pagamento de Duplicata/Títulos'
                'Pagamento de Dividendos'
                'Pagamento de Mensalidade Escolar'
                'Pagamento de Salários'
                'Pagamento a Fornecedores'
                'Operações de Câmbios/Fundos/Bolsa de Valores'
                'Repasse de Arrecadação/Pagamento de Tributos'
                'Transferência Internacional em Real'
                'DOC para Poupança'
                'DOC para Depósito Judicial'
                'Outros'
                'Pagamento de bolsa auxílio'
                'Remuneração à cooperado'
                'Pagamento de honorários'
                'Pagamento de prebenda (Remuneração a padres e sacerdotes)')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05'
                '06'
                '07'
                '08'
                '09'
                '10'
                '11'
                '12'
                '13'
                '16'
                '17'
                '18'
                '19')
            end
          end
        end
      end
    end
  end
end
