inherited F_Nota_Entrada_Detalhe_Item_Novo: TF_Nota_Entrada_Detalhe_Item_Novo
  Caption = 'Detalhes Item Entrada'
  Position = poScreenCenter
  Width = 780
  Height = 520
  object pnlCodigo: TPanel
    Align = alTop
    Height = 30
    BevelOuter = bvNone
    object DBEdit1: TDBEdit
      Left = 8
      Top = 4
      Width = 80
      Height = 21
      DataSource = DS_Item_Entrada
      DataField = 'CODIGO_MATERIAL'
    end
    object b_fornecedor: TSpeedButton
      Left = 90
      Top = 4
      Width = 22
      Height = 22
      Caption = '...'
    end
    object Edit1: TEdit
      Left = 120
      Top = 4
      Width = 120
      Height = 21
      Hint = 'Código Fabricante'
    end
    object DBEdit11: TDBEdit
      Left = 250
      Top = 4
      Width = 60
      Height = 21
      DataSource = DS_Item_Entrada
      DataField = 'CODIGO_ALMOXARIFADO'
    end
    object b_almoxarifado: TSpeedButton
      Left = 312
      Top = 4
      Width = 22
      Height = 22
      Caption = '...'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TS_Importacao: TTabSheet
      Caption = 'Importação'
      object pgcImportacao: TPageControl
        Align = alClient
        object tsDeclaracaoImportacao: TTabSheet
          Caption = 'Declaração de Importação'
          object rgTipoDI: TDBRadioGroup
            Left = 8
            Top = 8
            Width = 300
            Height = 60
            Caption = 'Tipo DI'
            DataSource = DS_Item_Entrada
            DataField = 'TIPO_DI'
          end
          object DBEdtNumeroDI: TDBEdit
            Left = 8
            Top = 80
            Width = 120
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'NUMERO_DI'
          end
          object DBDtRegistroDI: TDBDateEdit
            Left = 136
            Top = 80
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'DATA_REGISTRO_DI'
          end
          object DBEdtExportador: TDBEdit
            Left = 244
            Top = 80
            Width = 80
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'CODIGO_FORNECEDOR_EXPORTADOR'
          end
          object DBEdtUFDesembaraco: TDBEdit
            Left = 8
            Top = 112
            Width = 40
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'UF_DESEMBARACO'
          end
          object DBEdtLocalDesembaraco: TDBEdit
            Left = 56
            Top = 112
            Width = 200
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'LOCAL_DESEMBARACO'
          end
          object DBDtDesembaraco: TDBDateEdit
            Left = 264
            Top = 112
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'DATA_DESEMBARACO'
          end
        end
        object tsValoresImportacao: TTabSheet
          Caption = 'Valores'
          object DBEdtBaseImportacao: TDBEdit
            Left = 8
            Top = 8
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'BASE_CALCULO_IMPORTACAO'
          end
          object DBEdtDespesasAduaneiras: TDBEdit
            Left = 116
            Top = 8
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'DESPESAS_ADUANEIRAS'
          end
          object DBEdtIOF: TDBEdit
            Left = 224
            Top = 8
            Width = 100
            Height = 21
            DataSource = DS_Item_Entrada
            DataField = 'IOF'
          end
        end
      end
    end
  end
end
