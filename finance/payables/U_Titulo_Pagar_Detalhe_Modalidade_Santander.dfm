inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabSantander: TTabSheet
      object pnlFormaLancSantander: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod41: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object dbFormaLancamentoSantander: TDBComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          Style = csDropDownList
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'Crédito em Conta Corrente'
            'Transferências para outros bancos (DOC, TED CIP e TED STR)'
            'Crédito em Conta Poupança'
            'Ordem de Pagamento/Recibo'
            'Pagamento de Contas e Tributos com Código de Barras'
            'Tributo - DARF Normal'
            'Tributo - GPS (Guia da Previdência Social)'
            'Tributo - DARF Simples'
            'Caixa "Autenticação"'
            'Tributo - GARE SP ICMS'
            'Tributo - GARE SP DR'
            'Tributo - GARE SP ITCMD'
            'Tributo - IPVA SP, RS e MG'
            'Tributo - LICENCIAMENTO SP, RS e MG'
            'Tributo - DPVAT SP, RS e MG'
            'Liquidação de Títulos do Próprio Banco'
            'Liquidação de Títulos outros Bancos'
            'Ordem de Crédito por Teleprocessamento - OCT')
        end
      end
      object pnlFavorecidoSantander: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod42: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoSantander: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object pnlDadosFavorecidoSantander: TPanel
          Align = alRight
          Height = 56
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaSantander: TDBRadioGroup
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
          object LabelMod43: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoSantander: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorSantander: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod44: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorSantander: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pnlObservacao: TPanel
        Align = alTop
        Height = 60
        BevelOuter = bvNone
        object LabelMod45: TLabel
          Left = 8
          Top = 4
          Caption = 'Observação'
        end
        object dbmObservacaoPagfor: TDBMemo
          Left = 8
          Top = 20
          Width = 500
          Height = 36
          DataSource = DS_TituloPagar
          DataField = 'OBSERVACAO_PAGFOR'
        end
      end
      object pgFormaLancSantander: TPageControl
        Align = alClient
        object TabCreditoCCSantander: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornSantander: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod46: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object dbeCodBancoFornSantander: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoSantander1: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoSantander: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod47: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object dbAgFornSantander: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod48: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigAgFornSantander: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod49: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object dbCcFornSantander: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod50: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object dbDigCcFornSantander: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlTipoContaSantander: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgTipoContaSantander: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 300
              Height = 46
              Caption = 'Tipo da Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 2
              Items.Strings = (
                '1 - Conta Corrente'
                '2 - Poupança')
              Values.Strings = (
                'CC'
                'PP')
            end
          end
          object pnlCamaraCompensacaoSantander: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgCamaraCompensacaoSantander: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 4
              Items.Strings = (
                'TED CIP'
                'TED STR'
                'DOC'
                'TED CIP ou STR')
              Values.Strings = (
                '018'
                '810'
                '700'
                '888')
            end
          end
          object pnlTipoServicoSantander: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object rgTipoServicoSantander: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 126
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Bloqueto Eletrônico'
                'Pagamento Dividendos'
                'Consulta de Tributos a Pagar'
                'Pagamento Fornecedor'
                'Pagamento de Contas, Tributos e Impostos'
                'Alegação do Sacado'
                'Pagamento Sinistros Segurados'
                'Pagamento Despesas Viajante em Trânsito'
                'Pagamento Autorizado'
                'Pagamento Credenciados'
                'Pagamento Representantes/Vendedores '
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '03'
                '10'
                '14'
                '20'
                '22'
                '29'
                '50'
                '60'
                '70'
                '75'
                '80'
                '90'
                '98')
            end
          end
        end
        object TabDupBancariaSantander: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoSantander: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod52: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object dbtCodBancoFornSantander: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object psqBancoSantander: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton21: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lblBancoFornSantander: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod53: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarSantander: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarSantander: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarSantander: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarSantander: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutSantander: TRadioGroup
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
            object lblCodBarSantander: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarSantander: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton23: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarraSantander: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoSantander: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoSantander: TDBGrid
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
            object LabelMod54: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoSantander: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
          object pnlServDup51: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object cxDBRadioGroup16: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 126
              Caption = 'Tipo do Serviço'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Bloqueto Eletrônico'
                'Pagamento Dividendos'
                'Consulta de Tributos a Pagar'
                'Pagamento Fornecedor'
                'Pagamento de Contas, Tributos e Impostos'
                'Alegação do Sacado'
                'Pagamento Sinistros Segurados'
                'Pagamento Despesas Viajante em Trânsito'
                'Pagamento Autorizado'
                'Pagamento Credenciados'
                'Pagamento Representantes/Vendedores '
                'Pagamento Benefícios'
                'Pagamentos Diversos')
              Values.Strings = (
                '03'
                '10'
                '14'
                '20'
                '22'
                '29'
                '50'
                '60'
                '70'
                '75'
                '80'
                '90'
                '98')
            end
          end
        end
        object TabTributoSantander: TTabSheet
          Caption = 'Tributo '
          object pnlContribuinte55: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod56: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod57: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod58: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod59: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod60: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod61: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte62: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup15: TDBRadioGroup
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
                '2'
                '1'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlFGTSSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod63: TLabel
              Left = 8
              Top = 4
              Caption = 'Identificação do FGTS'
            end
            object dbeMod64: TDBEdit
              Left = 8
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_FGTS'
            end
            object LabelMod65: TLabel
              Left = 160
              Top = 4
              Caption = 'Lacre Conectividade Social'
            end
            object dbeMod66: TDBEdit
              Left = 160
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_LACRE_CONECT_SOCIAL'
            end
            object dbeMod67: TDBEdit
              Left = 264
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_LACRE_CONECT_SOCIAL'
            end
          end
          object pnlDataExercicioSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblExercicioSantander: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object dbeMod68: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlParcelaTributoSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod69: TLabel
              Left = 8
              Top = 4
              Caption = 'Número da Parcela / Notificação'
            end
            object dbeMod70: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_PARCELA_NOTIFICACAO'
            end
          end
          object pnlReceitaTributoSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod71: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Receita Bruta Acumulada'
            end
            object dbeMod72: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_RECEITA_BRUTA_ACUMULADA'
            end
          end
          object pnlValorOutrasEntidadesSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod73: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor Outras Entidades'
            end
            object dbeMod74: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_OUTRAS_ENTIDADES'
            end
          end
          object pnlIeTributoSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod75: TLabel
              Left = 8
              Top = 4
              Caption = 'Inscrição Estadual / Cód. Município / N° Declaração'
            end
            object dbeMod76: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSCRICAO_ESTADUAL'
            end
          end
          object pnlDividaAtivaTributoSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod77: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Dívida Ativa / N° Etiqueta'
            end
            object dbeMod78: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_DIVIDA_ATIVA'
            end
          end
          object pnlTipoServicoTributoSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod79: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo do Serviço / Tipo do Pagamento'
            end
            object dbeMod80: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
            end
          end
          object pnlNumReferenciaSantander: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblReferenciaTributoSantander: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object dbeReferenciaTributoSantander: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
        end
        object TabIpvaSantander: TTabSheet
          Caption = 'Ipva'
          object pnlIpva81: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod82: TLabel
              Left = 8
              Top = 4
              Caption = 'Renavam'
            end
            object dbeMod83: TDBEdit
              Left = 8
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RENAVAM'
            end
            object LabelMod84: TLabel
              Left = 140
              Top = 4
              Caption = 'Novo Renavam'
            end
            object dbeMod85: TDBEdit
              Left = 140
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOVO_RENAVAM'
            end
            object LabelMod86: TLabel
              Left = 270
              Top = 4
              Caption = 'Unidade Federativa'
            end
            object dbeMod87: TDBEdit
              Left = 270
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'UNIDADE_FEDERATIVA'
            end
            object LabelMod88: TLabel
              Left = 380
              Top = 4
              Caption = 'Código Município'
            end
            object dbeMod89: TDBEdit
              Left = 380
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_MUNICIPIO'
            end
            object LabelMod90: TLabel
              Left = 470
              Top = 4
              Caption = 'Placa'
            end
            object dbeMod91: TDBEdit
              Left = 470
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'PLACA'
            end
          end
          object pnlIpvaExercicio92: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod93: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício/Ano Base (AAAA)'
            end
            object dbeMod94: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlTipoContribuinte95: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup17: TDBRadioGroup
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
        end
        object TabContasTributosComCodigoBarrasSantander: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object pnlCtaTri103: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutSantanderCtaTriComCodigoBarra: TRadioGroup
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
            object LabelMod104: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarraSantanderCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 48
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BARRA_BOLETO'
            end
            object SpeedButton24: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Código de Barra'
              ShowHint = True
            end
            object Label269: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlCtaTriLinha105: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod96: TLabel
              Left = 170
              Top = 4
              Caption = 'Linha Digitável'
            end
            object edtLinDig1SantanderCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO1'
            end
            object edtLinDig2SantanderCtaTriComCodigoBarra: TDBEdit
              Left = 270
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO2'
            end
            object edtLinDig3SantanderCtaTriComCodigoBarra: TDBEdit
              Left = 370
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO3'
            end
            object edtLinDig4SantanderCtaTriComCodigoBarra: TDBEdit
              Left = 470
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO4'
            end
            object SpeedButton28: TSpeedButton
              Left = 572
              Top = 20
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Linha Digitável'
              ShowHint = True
            end
          end
          object pnlCtaTriDatas106: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod97: TLabel
              Left = 8
              Top = 4
              Caption = 'Data Vencimento'
            end
            object edtDataVencimentoSantanderCtaTriComCodigoBarra: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_VENCIMENTO_BOLETO'
            end
            object LabelMod98: TLabel
              Left = 120
              Top = 4
              Caption = 'Data Pagamento'
            end
            object dbeMod99: TDBEdit
              Left = 120
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_PAGAMENTO_BOLETO'
            end
            object LabelMod100: TLabel
              Left = 230
              Top = 4
              Caption = 'Valor'
            end
            object edtValorSantanderCtaTriComCodigoBarra: TDBEdit
              Left = 230
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR'
            end
            object LabelMod101: TLabel
              Left = 340
              Top = 4
              Caption = 'Valor Documento'
            end
            object dbeMod102: TDBEdit
              Left = 340
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR_DOCUMENTO'
            end
          end
        end
      end
    end
  end
end
